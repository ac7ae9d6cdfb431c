/*
 * Gives a test a main-thread task queue and the process-wide thread pool, and takes both down in a
 * fixed order: shutdown, join, then the main thread's executor.
 */
#include "base/test/task_environment.h"

#include "base/logging.h"
#include "base/run_loop.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/task/thread_task_queue.h"

namespace base::test {

TaskEnvironment::TaskEnvironment(ThreadPoolExecutionMode mode)
    : mode_(mode), executor_(std::make_unique<SingleThreadTaskExecutor>()) {
  // The pool is one global instance, so two environments cannot exist at once.
  CHECK(!ThreadPoolInstance::Get()) << "a thread pool already exists";
  ThreadPoolInstance::Create("TaskEnvironment");
  if (mode_ == ThreadPoolExecutionMode::ASYNC)
    StartThreadPool();
}

TaskEnvironment::~TaskEnvironment() {
  if (!pool_shut_down_)
    ShutdownThreadPool();
  ThreadPoolInstance::Get()->JoinForTesting();
  ThreadPoolInstance::Set(nullptr);
  executor_.reset();
}

void TaskEnvironment::RunUntilIdle() {
  const auto& queue = internal::ThreadTaskQueue::GetForCurrentThread();
  CHECK(queue);
  // A finished pool task may have posted a reply to this thread, and that reply may post to the
  // pool again, so both are drained in turn until a flush leaves the queue empty.
  for (;;) {
    RunLoop().RunUntilIdle();
    ThreadPoolInstance::Get()->FlushForTesting();
    // Nothing runs in the pool now, so only the main thread could post.
    if (queue->IsEmpty())
      return;
  }
}

void TaskEnvironment::StartThreadPool() {
  // ASYNC mode has started the pool in the constructor, so a call then fails here too.
  CHECK(!pool_started_);
  pool_started_ = true;
  ThreadPoolInstance::Get()->Start();
}

void TaskEnvironment::ShutdownThreadPool() {
  CHECK(!pool_shut_down_);
  pool_shut_down_ = true;
  ThreadPoolInstance::Get()->Shutdown();
}

std::shared_ptr<SingleThreadTaskRunner>
TaskEnvironment::GetMainThreadTaskRunner() const {
  return executor_->task_runner();
}

}  // namespace base::test
