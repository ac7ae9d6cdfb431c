// The process's thread pool: worker threads that run posted tasks, higher
// priority first and in posting order within a priority.
#ifndef BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_
#define BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/task/task_traits.h"

namespace base {

class ThreadPoolInstance {
 public:
  struct InitParams {
    explicit InitParams(size_t max_num_foreground_threads)
        : max_num_foreground_threads(max_num_foreground_threads) {}
    size_t max_num_foreground_threads;
  };

  explicit ThreadPoolInstance(std::string_view name);
  ThreadPoolInstance(const ThreadPoolInstance&) = delete;
  ThreadPoolInstance& operator=(const ThreadPoolInstance&) = delete;
  // Joins the workers if JoinForTesting() was not called.
  ~ThreadPoolInstance();

  // Makes the process's instance; there must be none.
  static void Create(std::string_view name);
  static void CreateAndStartWithDefaultParams(std::string_view name);
  // The process's instance, or null.
  static ThreadPoolInstance* Get();
  // Replaces (and destroys) the process's instance.
  static void Set(std::unique_ptr<ThreadPoolInstance> instance);

  // Starts the workers. Tasks posted before Start() stay queued until then.
  void Start();
  void Start(const InitParams& params);

  // Drops queued SKIP_ON_SHUTDOWN and CONTINUE_ON_SHUTDOWN tasks, then waits
  // for the running SKIP_ON_SHUTDOWN tasks and until every BLOCK_SHUTDOWN
  // task, queued or posted meanwhile, has run. Running CONTINUE_ON_SHUTDOWN
  // tasks are not waited for. From the start of Shutdown() on, posts other
  // than BLOCK_SHUTDOWN fail; once it has returned, every post fails.
  void Shutdown();

  // Waits until no task is queued or running. Tasks of a pool that was not
  // started count as idle, so this returns while they stay queued.
  void FlushForTesting();

  // Stops the workers once their current task ends and joins them. Tasks
  // still queued are destroyed with the instance.
  void JoinForTesting();

  // Returns false, destroying |task|, when the post is rejected by shutdown.
  bool PostTask(const Location& from_here,
                const TaskTraits& traits,
                OnceClosure task);

 private:
  struct Task {
    Location from_here;
    TaskShutdownBehavior shutdown_behavior =
        TaskShutdownBehavior::SKIP_ON_SHUTDOWN;
    OnceClosure task;
  };

  void StartLocked(size_t num_workers);
  void WorkerMain();
  bool HasQueuedLocked() const;
  bool HasQueuedBlockShutdownLocked() const;

  const std::string name_;
  std::mutex lock_;
  std::condition_variable work_available_;
  std::condition_variable task_done_;
  // Indexed by TaskPriority.
  std::array<std::deque<Task>, 3> queues_;
  std::vector<std::thread> workers_;
  bool started_ = false;
  bool shutdown_started_ = false;
  bool shutdown_complete_ = false;
  bool join_requested_ = false;
  size_t num_running_ = 0;
  // Running SKIP_ON_SHUTDOWN and BLOCK_SHUTDOWN tasks.
  size_t num_running_blocking_ = 0;
};

}  // namespace base

#endif  // BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_
