// Posting to the process's thread pool (see ThreadPoolInstance).
#ifndef BASE_TASK_THREAD_POOL_H_
#define BASE_TASK_THREAD_POOL_H_

#include <memory>
#include <optional>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/task/task_traits.h"

namespace base {

class ThreadPool {
 public:
  ThreadPool() = delete;

  // Returns false, destroying |task|, when the pool rejects the post.
  static bool PostTask(const Location& from_here,
                       const TaskTraits& traits,
                       OnceClosure task);
  static bool PostTask(const Location& from_here, OnceClosure task) {
    return PostTask(from_here, TaskTraits(), std::move(task));
  }

  // Runs |task| in the pool, then posts |reply| to the calling thread's
  // default task runner. If |task| is dropped, |reply| is destroyed with it;
  // if that runner no longer runs tasks, |reply| is destroyed unrun.
  static bool PostTaskAndReply(const Location& from_here,
                               const TaskTraits& traits,
                               OnceClosure task,
                               OnceClosure reply);

  // As PostTaskAndReply, handing the result of |task| to |reply|.
  template <typename TaskReturn, typename ReplyArg>
  static bool PostTaskAndReplyWithResult(const Location& from_here,
                                         const TaskTraits& traits,
                                         OnceCallback<TaskReturn()> task,
                                         OnceCallback<void(ReplyArg)> reply) {
    auto result = std::make_unique<std::optional<TaskReturn>>();
    std::optional<TaskReturn>* slot = result.get();
    return PostTaskAndReply(
        from_here, traits,
        BindOnce(
            [](OnceCallback<TaskReturn()> task,
               std::optional<TaskReturn>* slot) {
              slot->emplace(std::move(task).Run());
            },
            std::move(task), slot),
        BindOnce(
            [](OnceCallback<void(ReplyArg)> reply,
               std::unique_ptr<std::optional<TaskReturn>> result) {
              std::move(reply).Run(std::move(**result));
            },
            std::move(reply), std::move(result)));
  }
};

}  // namespace base

#endif  // BASE_TASK_THREAD_POOL_H_
