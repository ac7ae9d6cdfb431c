// The task queue behind a SingleThreadTaskExecutor, run by base::RunLoop.
#ifndef BASE_TASK_THREAD_TASK_QUEUE_H_
#define BASE_TASK_THREAD_TASK_QUEUE_H_

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "base/task/single_thread_task_runner.h"

namespace base::internal {

// Quit flags of one RunLoop; guarded by the queue's lock.
struct RunLoopState {
  bool quit = false;
  bool quit_when_idle = false;
};

class ThreadTaskQueue : public SingleThreadTaskRunner {
 public:
  // Bound to the calling thread.
  ThreadTaskQueue();
  ThreadTaskQueue(const ThreadTaskQueue&) = delete;
  ThreadTaskQueue& operator=(const ThreadTaskQueue&) = delete;
  ~ThreadTaskQueue() override;

  // SingleThreadTaskRunner:
  bool PostTask(const Location& from_here, OnceClosure task) override;
  bool RunsTasksInCurrentSequence() const override;

  // Runs tasks until |state| asks to quit: at once, or when no task is queued.
  void Run(RunLoopState* state);
  // Thread-safe.
  void Quit(RunLoopState* state, bool when_idle);
  bool IsEmpty() const;
  // Rejects later posts and destroys the queued tasks.
  void Stop();

  static const std::shared_ptr<ThreadTaskQueue>& GetForCurrentThread();
  static void SetForCurrentThread(std::shared_ptr<ThreadTaskQueue> queue);

 private:
  const std::thread::id thread_id_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::deque<OnceClosure> tasks_;
  bool accepting_ = true;
};

}  // namespace base::internal

#endif  // BASE_TASK_THREAD_TASK_QUEUE_H_
