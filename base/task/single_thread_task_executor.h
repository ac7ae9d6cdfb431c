#ifndef BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_
#define BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_

#include <memory>

#include "base/task/single_thread_task_runner.h"

namespace base {

namespace internal {
class ThreadTaskQueue;
}

// Owns the current thread's task queue: while it lives, the thread has a
// default task runner whose tasks base::RunLoop runs. On destruction queued
// tasks are destroyed unrun and later posts are rejected.
class SingleThreadTaskExecutor {
 public:
  SingleThreadTaskExecutor();
  SingleThreadTaskExecutor(const SingleThreadTaskExecutor&) = delete;
  SingleThreadTaskExecutor& operator=(const SingleThreadTaskExecutor&) = delete;
  ~SingleThreadTaskExecutor();

  std::shared_ptr<SingleThreadTaskRunner> task_runner() const;

 private:
  std::shared_ptr<internal::ThreadTaskQueue> queue_;
};

}  // namespace base

#endif  // BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_
