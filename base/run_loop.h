// Runs the current thread's tasks until told to quit.
#ifndef BASE_RUN_LOOP_H_
#define BASE_RUN_LOOP_H_

#include <memory>

#include "base/functional/callback.h"

namespace base {

namespace internal {
class ThreadTaskQueue;
struct RunLoopState;
}  // namespace internal

// Needs a SingleThreadTaskExecutor on the thread. Quit(), QuitWhenIdle() and
// the closures are thread-safe, and the closures may outlive the RunLoop.
// Quitting before Run() makes Run() return at once.
class RunLoop {
 public:
  RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;
  ~RunLoop();

  // Runs tasks, waiting for new ones, until Quit() or, after QuitWhenIdle(),
  // until no task is queued.
  void Run();
  // Runs the tasks that are or become queued, returning when none is left.
  void RunUntilIdle();

  void Quit();
  void QuitWhenIdle();
  RepeatingClosure QuitClosure();
  RepeatingClosure QuitWhenIdleClosure();

 private:
  const std::shared_ptr<internal::ThreadTaskQueue> queue_;
  const std::shared_ptr<internal::RunLoopState> state_;
};

}  // namespace base

#endif  // BASE_RUN_LOOP_H_
