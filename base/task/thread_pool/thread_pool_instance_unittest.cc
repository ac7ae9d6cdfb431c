/*
 * Checks the pool's ordering, concurrency and shutdown rules against real threads. Order is made
 * predictable by posting before the pool starts, or by parking a lone worker on a future so that
 * later posts stay queued. Tasks hold pointers to locals of the test body, so a test flushes,
 * shuts down or joins before those go out of scope. Dropped tasks are recognised by a flag that
 * their bound state sets when destroyed.
 */
#include "base/task/thread_pool/thread_pool_instance.h"

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/test/destruction_flag.h"
#include "gtest/gtest.h"

namespace base {
namespace {

using test::DestructionFlag;

// The flag object travels inside the callback and dies with it, run or not, so only |ran| proves a
// run. Moving a DestructionFlag empties the source, so the moves made while binding do not set
// |destroyed| early.
OnceClosure SetFlagTask(std::atomic<bool>* ran, std::atomic<bool>* destroyed) {
  return BindOnce([](std::atomic<bool>* ran, DestructionFlag) { *ran = true; },
                  ran, DestructionFlag(destroyed));
}

TEST(ThreadPoolTest, HigherPriorityFirstAndFifoWithinPriority) {
  ThreadPoolInstance pool("Test");
  std::mutex lock;
  std::vector<std::string> order;
  auto record = [&](const char* name) {
    return BindOnce(
        [](std::mutex* lock, std::vector<std::string>* order,
           std::string name) {
          std::lock_guard<std::mutex> hold(*lock);
          order->push_back(name);
        },
        &lock, &order, std::string(name));
  };
  // Posted before Start(), so the whole backlog exists when the lone worker makes its first
  // choice; a running worker could take low1 before high1 arrived.
  pool.PostTask(FROM_HERE, {TaskPriority::BEST_EFFORT}, record("low1"));
  pool.PostTask(FROM_HERE, {TaskPriority::USER_VISIBLE}, record("mid1"));
  pool.PostTask(FROM_HERE, {TaskPriority::USER_BLOCKING}, record("high1"));
  pool.PostTask(FROM_HERE, {TaskPriority::BEST_EFFORT}, record("low2"));
  pool.PostTask(FROM_HERE, {TaskPriority::USER_BLOCKING}, record("high2"));
  // Empty traits are expected to rank as USER_VISIBLE, which puts mid2 right behind mid1.
  pool.PostTask(FROM_HERE, {}, record("mid2"));
  pool.Start(ThreadPoolInstance::InitParams(1));
  pool.FlushForTesting();
  std::lock_guard<std::mutex> hold(lock);
  EXPECT_EQ(order, (std::vector<std::string>{"high1", "high2", "mid1", "mid2",
                                             "low1", "low2"}));
}

TEST(ThreadPoolTest, RunsTasksOnSeveralWorkers) {
  ThreadPoolInstance pool("Test");
  pool.Start();
  // Two tasks that each wait for the other can only finish concurrently.
  std::promise<void> a, b;
  std::shared_future<void> a_done = a.get_future().share();
  std::shared_future<void> b_done = b.get_future().share();
  pool.PostTask(FROM_HERE, {MayBlock()},
                BindOnce(
                    [](std::promise<void>* a, std::shared_future<void> b) {
                      a->set_value();
                      b.wait();
                    },
                    &a, b_done));
  pool.PostTask(FROM_HERE, {MayBlock()},
                BindOnce(
                    [](std::promise<void>* b, std::shared_future<void> a) {
                      b->set_value();
                      a.wait();
                    },
                    &b, a_done));
  // Also keeps |a| and |b| alive until both tasks are done with the pointers bound to them.
  pool.FlushForTesting();
}

// One busy worker keeps later tasks queued while Shutdown() begins.
class ThreadPoolShutdownTest : public testing::Test {
 protected:
  ThreadPoolShutdownTest() { pool_.Start(ThreadPoolInstance::InitParams(1)); }

  // Occupies the worker with a task of |behavior| until |release| is set.
  void OccupyWorker(TaskShutdownBehavior behavior,
                    std::shared_future<void> release) {
    std::promise<void> started;
    std::future<void> running = started.get_future();
    pool_.PostTask(
        FROM_HERE, {MayBlock(), behavior},
        BindOnce(
            [](std::promise<void> started, std::shared_future<void> release) {
              started.set_value();
              release.wait();
            },
            std::move(started), std::move(release)));
    // Once this returns, the task counts as running and the only worker is taken. Without the
    // wait, Shutdown() could find a SKIP_ON_SHUTDOWN task still queued and drop it.
    running.wait();
  }

  ThreadPoolInstance pool_{"Test"};
};

TEST_F(ThreadPoolShutdownTest, WaitsForStartedSkipTaskAndDropsQueuedOnes) {
  std::promise<void> release;
  OccupyWorker(TaskShutdownBehavior::SKIP_ON_SHUTDOWN,
               release.get_future().share());

  std::atomic<bool> skip_ran{false}, skip_destroyed{false};
  std::atomic<bool> continue_ran{false}, continue_destroyed{false};
  std::atomic<bool> block_ran{false}, block_destroyed{false};
  // The first task has the highest priority and the blocking one the lowest, which shows that
  // shutdown behavior, not priority, decides what survives.
  ASSERT_TRUE(pool_.PostTask(FROM_HERE, {TaskPriority::USER_BLOCKING},
                             SetFlagTask(&skip_ran, &skip_destroyed)));
  ASSERT_TRUE(pool_.PostTask(FROM_HERE,
                             {TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN},
                             SetFlagTask(&continue_ran, &continue_destroyed)));
  ASSERT_TRUE(pool_.PostTask(
      FROM_HERE,
      {TaskPriority::BEST_EFFORT, TaskShutdownBehavior::BLOCK_SHUTDOWN},
      SetFlagTask(&block_ran, &block_destroyed)));

  std::atomic<bool> shutdown_returned{false};
  std::thread shutdown([&] {
    pool_.Shutdown();
    shutdown_returned = true;
  });
  // Shutdown() must still be waiting for the running task.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(shutdown_returned);
  release.set_value();
  shutdown.join();

  EXPECT_FALSE(skip_ran);
  EXPECT_TRUE(skip_destroyed);
  EXPECT_FALSE(continue_ran);
  EXPECT_TRUE(continue_destroyed);
  EXPECT_TRUE(block_ran);
}

TEST_F(ThreadPoolShutdownTest, DoesNotWaitForRunningContinueOnShutdownTask) {
  std::promise<void> release;
  OccupyWorker(TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN,
               release.get_future().share());
  pool_.Shutdown();  // Would hang if it waited for the task.
  // The task is still parked here, and JoinForTesting() would never return without this, as it
  // waits for the current task to end.
  release.set_value();
  pool_.JoinForTesting();
}

TEST_F(ThreadPoolShutdownTest, PostsAfterShutdownAreRejectedAndDestroyed) {
  // With no work pending this completes at once, so the pool refuses even BLOCK_SHUTDOWN posts,
  // which it would still take while shutting down.
  pool_.Shutdown();
  for (TaskShutdownBehavior behavior :
       {TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN,
        TaskShutdownBehavior::SKIP_ON_SHUTDOWN,
        TaskShutdownBehavior::BLOCK_SHUTDOWN}) {
    std::atomic<bool> ran{false}, destroyed{false};
    EXPECT_FALSE(
        pool_.PostTask(FROM_HERE, {behavior}, SetFlagTask(&ran, &destroyed)));
    EXPECT_TRUE(destroyed);
    // Nothing is queued, so this returns at once; had the pool kept the task, it would run here
    // before |ran| is read.
    pool_.FlushForTesting();
    EXPECT_FALSE(ran);
  }
}

}  // namespace
}  // namespace base
