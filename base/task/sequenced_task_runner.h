#ifndef BASE_TASK_SEQUENCED_TASK_RUNNER_H_
#define BASE_TASK_SEQUENCED_TASK_RUNNER_H_

#include <memory>

#include "base/functional/callback.h"
#include "base/location.h"

namespace base {

// Runs posted tasks one at a time, in posting order. Runners are shared:
// GetCurrentDefault() hands out std::shared_ptr, and a runner whose thread no
// longer runs tasks rejects posts (returns false and destroys the task).
class SequencedTaskRunner {
 public:
  virtual ~SequencedTaskRunner() = default;

  virtual bool PostTask(const Location& from_here, OnceClosure task) = 0;
  virtual bool RunsTasksInCurrentSequence() const = 0;

  // The runner of the current thread's task executor; there must be one.
  static std::shared_ptr<SequencedTaskRunner> GetCurrentDefault();
  static bool HasCurrentDefault();
};

}  // namespace base

#endif  // BASE_TASK_SEQUENCED_TASK_RUNNER_H_
