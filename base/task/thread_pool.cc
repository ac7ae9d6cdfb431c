/*
 * Posts tasks to the current ThreadPoolInstance, which must exist. For a task with a reply, one
 * closure runs the task in the pool and then posts the reply back to the poster's own runner.
 */
#include "base/task/thread_pool.h"

#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool/thread_pool_instance.h"

namespace base {

// static
bool ThreadPool::PostTask(const Location& from_here,
                          const TaskTraits& traits,
                          OnceClosure task) {
  ThreadPoolInstance* pool = ThreadPoolInstance::Get();
  CHECK(pool) << "no thread pool; post from " << from_here.ToString();
  return pool->PostTask(from_here, traits, std::move(task));
}

// static
bool ThreadPool::PostTaskAndReply(const Location& from_here,
                                  const TaskTraits& traits,
                                  OnceClosure task,
                                  OnceClosure reply) {
  // Fetched before posting, because inside the closure the current thread is the pool's. The
  // calling thread therefore needs a default runner.
  std::shared_ptr<SequencedTaskRunner> reply_runner =
      SequencedTaskRunner::GetCurrentDefault();
  return PostTask(
      from_here, traits,
      BindOnce(
          [](const Location& from_here, OnceClosure task, OnceClosure reply,
             std::shared_ptr<SequencedTaskRunner> reply_runner) {
            std::move(task).Run();
            // If that runner no longer runs tasks, it rejects the post and the reply is destroyed
            // unrun.
            reply_runner->PostTask(from_here, std::move(reply));
          },
          from_here, std::move(task), std::move(reply),
          std::move(reply_runner)));
}

}  // namespace base
