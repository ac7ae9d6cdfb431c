#ifndef BASE_TASK_SINGLE_THREAD_TASK_RUNNER_H_
#define BASE_TASK_SINGLE_THREAD_TASK_RUNNER_H_

#include <memory>

#include "base/task/sequenced_task_runner.h"

namespace base {

// A sequenced runner whose tasks all run on one thread.
class SingleThreadTaskRunner : public SequencedTaskRunner {
 public:
  bool BelongsToCurrentThread() const { return RunsTasksInCurrentSequence(); }

  // The runner of the current thread's SingleThreadTaskExecutor.
  static std::shared_ptr<SingleThreadTaskRunner> GetCurrentDefault();
  static bool HasCurrentDefault();
};

}  // namespace base

#endif  // BASE_TASK_SINGLE_THREAD_TASK_RUNNER_H_
