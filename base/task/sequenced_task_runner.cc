/*
 * Looks up the ThreadTaskQueue set for the calling thread. Where there may be none, ask
 * HasCurrentDefault() first, because GetCurrentDefault() CHECKs for one.
 */
#include "base/task/sequenced_task_runner.h"

#include "base/logging.h"
#include "base/task/thread_task_queue.h"

namespace base {

// static
std::shared_ptr<SequencedTaskRunner> SequencedTaskRunner::GetCurrentDefault() {
  const auto& queue = internal::ThreadTaskQueue::GetForCurrentThread();
  CHECK(queue) << "no task runner on this thread";
  return queue;
}

// static
bool SequencedTaskRunner::HasCurrentDefault() {
  return !!internal::ThreadTaskQueue::GetForCurrentThread();
}

}  // namespace base
