/*
 * Forwards running and quitting to the task queue of the thread that created the RunLoop, passing
 * a RunLoopState that tells the queue which loop is meant.
 */
#include "base/run_loop.h"

#include "base/logging.h"
#include "base/task/thread_task_queue.h"

namespace base {

RunLoop::RunLoop()
    : queue_(internal::ThreadTaskQueue::GetForCurrentThread()),
      state_(std::make_shared<internal::RunLoopState>()) {
  CHECK(queue_) << "RunLoop needs a SingleThreadTaskExecutor on this thread";
}

RunLoop::~RunLoop() = default;

void RunLoop::Run() {
  queue_->Run(state_.get());
}

void RunLoop::RunUntilIdle() {
  // The request comes first because Run() would otherwise wait for new tasks once the queue is
  // empty.
  QuitWhenIdle();
  Run();
}

void RunLoop::Quit() {
  queue_->Quit(state_.get(), /*when_idle=*/false);
}

void RunLoop::QuitWhenIdle() {
  queue_->Quit(state_.get(), /*when_idle=*/true);
}

RepeatingClosure RunLoop::QuitClosure() {
  return RepeatingClosure(internal::BindTag(),
                          [queue = queue_, state = state_] {
                            queue->Quit(state.get(), /*when_idle=*/false);
                          });
}

RepeatingClosure RunLoop::QuitWhenIdleClosure() {
  return RepeatingClosure(internal::BindTag(),
                          [queue = queue_, state = state_] {
                            queue->Quit(state.get(), /*when_idle=*/true);
                          });
}

}  // namespace base
