/*
 * Lets any thread queue closures that one thread, the one that made the queue, runs in posting
 * order from Run(). The lock guards the queue, the accepting flag and the quit flags of the
 * running loops, and one condition variable announces new tasks and quit requests. Stop() closes
 * the queue for good, since nothing sets the accepting flag again.
 */
#include "base/task/thread_task_queue.h"

#include <utility>

#include "base/logging.h"

namespace base::internal {
namespace {

std::shared_ptr<ThreadTaskQueue>& CurrentQueue() {
  thread_local std::shared_ptr<ThreadTaskQueue> queue;
  return queue;
}

}  // namespace

ThreadTaskQueue::ThreadTaskQueue() : thread_id_(std::this_thread::get_id()) {}

ThreadTaskQueue::~ThreadTaskQueue() = default;

bool ThreadTaskQueue::PostTask(const Location& from_here, OnceClosure task) {
  CHECK(task) << "null task posted from " << from_here.ToString();
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (!accepting_)
      return false;  // |task| is destroyed by the caller's frame.
    tasks_.push_back(std::move(task));
  }
  wake_.notify_all();
  return true;
}

bool ThreadTaskQueue::RunsTasksInCurrentSequence() const {
  return std::this_thread::get_id() == thread_id_;
}

void ThreadTaskQueue::Run(RunLoopState* state) {
  CHECK(RunsTasksInCurrentSequence());
  std::unique_lock<std::mutex> hold(lock_);
  // quit leaves remaining tasks queued, while quit_when_idle is only looked at once the queue is
  // empty, so tasks already posted, and those they post, run first.
  while (!state->quit) {
    if (tasks_.empty()) {
      if (state->quit_when_idle)
        break;
      wake_.wait(hold);
      continue;
    }
    OnceClosure task = std::move(tasks_.front());
    tasks_.pop_front();
    // Unlocked so that the task can post, quit this loop or start a nested Run() without
    // deadlocking.
    hold.unlock();
    std::move(task).Run();
    hold.lock();
  }
}

void ThreadTaskQueue::Quit(RunLoopState* state, bool when_idle) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (when_idle)
      state->quit_when_idle = true;
    else
      state->quit = true;
  }
  wake_.notify_all();
}

bool ThreadTaskQueue::IsEmpty() const {
  std::lock_guard<std::mutex> hold(lock_);
  return tasks_.empty();
}

void ThreadTaskQueue::Stop() {
  std::deque<OnceClosure> dropped;
  {
    std::lock_guard<std::mutex> hold(lock_);
    accepting_ = false;
    dropped.swap(tasks_);
  }
  // Destroyed outside the lock: a task's bound state may post on destruction.
}

const std::shared_ptr<ThreadTaskQueue>& ThreadTaskQueue::GetForCurrentThread() {
  return CurrentQueue();
}

void ThreadTaskQueue::SetForCurrentThread(
    std::shared_ptr<ThreadTaskQueue> queue) {
  CurrentQueue() = std::move(queue);
}

}  // namespace base::internal
