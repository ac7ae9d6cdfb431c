// A main-thread task executor plus a started thread pool for one test.
#ifndef BASE_TEST_TASK_ENVIRONMENT_H_
#define BASE_TEST_TASK_ENVIRONMENT_H_

#include <memory>

#include "base/task/single_thread_task_executor.h"
#include "base/task/single_thread_task_runner.h"

namespace base::test {

class TaskEnvironment {
 public:
  enum class ThreadPoolExecutionMode {
    // Pool tasks run as soon as posted.
    ASYNC,
    // Pool tasks stay queued until StartThreadPool().
    QUEUED,
    DEFAULT = ASYNC,
  };

  explicit TaskEnvironment(
      ThreadPoolExecutionMode mode = ThreadPoolExecutionMode::DEFAULT);
  TaskEnvironment(const TaskEnvironment&) = delete;
  TaskEnvironment& operator=(const TaskEnvironment&) = delete;
  // Shuts the pool down (unless done already), joins and destroys it, then
  // destroys the main thread's queued tasks.
  ~TaskEnvironment();

  // Runs main-thread tasks and waits for pool tasks until both are idle,
  // including replies that chain further tasks. In QUEUED mode before
  // StartThreadPool(), pool tasks stay queued and count as idle.
  void RunUntilIdle();

  // QUEUED mode only.
  void StartThreadPool();

  // Runs ThreadPoolInstance::Shutdown() now, as the browser does at its
  // shutdown; the destructor then only joins.
  void ShutdownThreadPool();

  std::shared_ptr<SingleThreadTaskRunner> GetMainThreadTaskRunner() const;

 private:
  const ThreadPoolExecutionMode mode_;
  std::unique_ptr<SingleThreadTaskExecutor> executor_;
  bool pool_started_ = false;
  bool pool_shut_down_ = false;
};

}  // namespace base::test

#endif  // BASE_TEST_TASK_ENVIRONMENT_H_
