/*
 * Hands out the calling thread's ThreadTaskQueue, the same object the SequencedTaskRunner lookup
 * returns, typed as a single-thread runner; a thread without one fails the CHECK.
 */
#include "base/task/single_thread_task_runner.h"

#include "base/logging.h"
#include "base/task/thread_task_queue.h"

namespace base {

// static
std::shared_ptr<SingleThreadTaskRunner>
SingleThreadTaskRunner::GetCurrentDefault() {
  const auto& queue = internal::ThreadTaskQueue::GetForCurrentThread();
  CHECK(queue) << "no task runner on this thread";
  return queue;
}

// static
bool SingleThreadTaskRunner::HasCurrentDefault() {
  return !!internal::ThreadTaskQueue::GetForCurrentThread();
}

}  // namespace base
