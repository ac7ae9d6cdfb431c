/*
 * Runs posted tasks on worker threads that share three priority queues guarded by one mutex. A
 * post queues the task and wakes a worker, which takes the oldest task of the highest non-empty
 * queue, runs it with the lock released and then signals whoever waits for progress. Shutdown
 * filters the queues and waits on that signal, while joining only asks the workers to leave. The
 * process-wide instance sits in an atomic pointer that owns it.
 */
#include "base/task/thread_pool/thread_pool_instance.h"

#include <atomic>
#include <utility>

#include "base/logging.h"

namespace base {
namespace {

constexpr size_t kDefaultNumWorkers = 4;

std::atomic<ThreadPoolInstance*> g_instance{nullptr};

// Judges a task that is already running: SKIP_ON_SHUTDOWN holds up Shutdown() once begun, though
// it is dropped while still queued.
bool BlocksShutdown(TaskShutdownBehavior behavior) {
  return behavior != TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN;
}

}  // namespace

ThreadPoolInstance::ThreadPoolInstance(std::string_view name) : name_(name) {}

ThreadPoolInstance::~ThreadPoolInstance() {
  JoinForTesting();
}

// static
void ThreadPoolInstance::Create(std::string_view name) {
  CHECK(!Get()) << "a thread pool already exists";
  Set(std::make_unique<ThreadPoolInstance>(name));
}

// static
void ThreadPoolInstance::CreateAndStartWithDefaultParams(
    std::string_view name) {
  Create(name);
  Get()->Start();
}

// static
ThreadPoolInstance* ThreadPoolInstance::Get() {
  return g_instance.load(std::memory_order_acquire);
}

// static
void ThreadPoolInstance::Set(std::unique_ptr<ThreadPoolInstance> instance) {
  // Deleting the old instance runs its destructor, which joins the workers, so this call lasts
  // until their current tasks end.
  delete g_instance.exchange(instance.release(), std::memory_order_acq_rel);
}

void ThreadPoolInstance::Start() {
  Start(InitParams(kDefaultNumWorkers));
}

void ThreadPoolInstance::Start(const InitParams& params) {
  std::lock_guard<std::mutex> hold(lock_);
  CHECK(!started_) << "thread pool started twice";
  StartLocked(params.max_num_foreground_threads);
}

void ThreadPoolInstance::StartLocked(size_t num_workers) {
  started_ = true;
  // A request for zero workers still starts one, since otherwise queued tasks would never run. New
  // threads block on lock_ until the caller lets go of it.
  for (size_t i = 0; i < (num_workers ? num_workers : 1); ++i)
    workers_.emplace_back(&ThreadPoolInstance::WorkerMain, this);
}

void ThreadPoolInstance::Shutdown() {
  std::vector<Task> dropped;
  std::unique_lock<std::mutex> hold(lock_);
  if (shutdown_started_)
    return;
  shutdown_started_ = true;
  for (auto& queue : queues_) {
    std::deque<Task> kept;
    for (Task& task : queue) {
      if (task.shutdown_behavior == TaskShutdownBehavior::BLOCK_SHUTDOWN)
        kept.push_back(std::move(task));
      else
        dropped.push_back(std::move(task));
    }
    queue.swap(kept);
  }
  // Queued BLOCK_SHUTDOWN tasks need workers even if the pool never started.
  if (!started_ && HasQueuedLocked())
    StartLocked(1);
  // Destroying a dropped task frees its bound state, which may call PostTask() and take lock_
  // again, so the lock is let go first.
  hold.unlock();
  dropped.clear();
  hold.lock();
  task_done_.wait(hold, [this] {
    return num_running_blocking_ == 0 && !HasQueuedBlockShutdownLocked();
  });
  shutdown_complete_ = true;
}

void ThreadPoolInstance::FlushForTesting() {
  std::unique_lock<std::mutex> hold(lock_);
  task_done_.wait(hold, [this] {
    return num_running_ == 0 && (!started_ || !HasQueuedLocked());
  });
}

void ThreadPoolInstance::JoinForTesting() {
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> hold(lock_);
    join_requested_ = true;
    // Taking the threads out of workers_ leaves nothing for a second call, such as the
    // destructor's, to join. The joins happen without the lock because workers need it to see the
    // request and leave.
    workers.swap(workers_);
  }
  work_available_.notify_all();
  for (auto& worker : workers)
    worker.join();
}

bool ThreadPoolInstance::PostTask(const Location& from_here,
                                  const TaskTraits& traits,
                                  OnceClosure task) {
  CHECK(task) << "null task posted from " << from_here.ToString();
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (shutdown_complete_ || join_requested_)
      return false;
    if (shutdown_started_ &&
        traits.shutdown_behavior() != TaskShutdownBehavior::BLOCK_SHUTDOWN) {
      return false;
    }
    queues_[static_cast<size_t>(traits.priority())].push_back(
        Task{from_here, traits.shutdown_behavior(), std::move(task)});
  }
  work_available_.notify_one();
  return true;
}

bool ThreadPoolInstance::HasQueuedLocked() const {
  for (const auto& queue : queues_) {
    if (!queue.empty())
      return true;
  }
  return false;
}

bool ThreadPoolInstance::HasQueuedBlockShutdownLocked() const {
  for (const auto& queue : queues_) {
    for (const Task& task : queue) {
      if (task.shutdown_behavior == TaskShutdownBehavior::BLOCK_SHUTDOWN)
        return true;
    }
  }
  return false;
}

void ThreadPoolInstance::WorkerMain() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    work_available_.wait(
        hold, [this] { return join_requested_ || HasQueuedLocked(); });
    if (join_requested_)
      return;
    Task task;
    for (auto queue = queues_.rbegin(); queue != queues_.rend(); ++queue) {
      if (!queue->empty()) {
        task = std::move(queue->front());
        queue->pop_front();
        break;
      }
    }
    const bool blocking = BlocksShutdown(task.shutdown_behavior);
    // Counted under the same hold of the lock that dequeued the task, so waiters never see it as
    // neither queued nor running.
    ++num_running_;
    if (blocking)
      ++num_running_blocking_;
    hold.unlock();
    std::move(task.task).Run();
    hold.lock();
    --num_running_;
    if (blocking)
      --num_running_blocking_;
    // FlushForTesting() and Shutdown() wait on this for different conditions, so all waiters are
    // woken to check their own.
    task_done_.notify_all();
  }
}

}  // namespace base
