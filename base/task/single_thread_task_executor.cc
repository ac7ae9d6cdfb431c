/*
 * Installs a task queue for the constructing thread and removes it on destruction, which must
 * happen on that same thread.
 */
#include "base/task/single_thread_task_executor.h"

#include "base/logging.h"
#include "base/task/thread_task_queue.h"

namespace base {

SingleThreadTaskExecutor::SingleThreadTaskExecutor()
    : queue_(std::make_shared<internal::ThreadTaskQueue>()) {
  CHECK(!internal::ThreadTaskQueue::GetForCurrentThread())
      << "this thread already has a task executor";
  internal::ThreadTaskQueue::SetForCurrentThread(queue_);
}

SingleThreadTaskExecutor::~SingleThreadTaskExecutor() {
  CHECK(internal::ThreadTaskQueue::GetForCurrentThread() == queue_);
  // Callers of task_runner() may still share the queue, so it is stopped rather than just
  // released.
  queue_->Stop();
  internal::ThreadTaskQueue::SetForCurrentThread(nullptr);
}

std::shared_ptr<SingleThreadTaskRunner> SingleThreadTaskExecutor::task_runner()
    const {
  return queue_;
}

}  // namespace base
