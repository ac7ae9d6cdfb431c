/*
 * Checks the test environment together with the thread pool it owns: which thread replies run on,
 * when RunUntilIdle() returns, and what becomes of tasks at shutdown. Each test posts work, drives
 * the environment by hand and then reads flags that the tasks have set.
 */
#include "base/test/task_environment.h"

#include <atomic>
#include <future>
#include <thread>
#include <utility>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/single_thread_task_executor.h"
#include "base/task/thread_pool.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/test/destruction_flag.h"
#include "gtest/gtest.h"

namespace base {
namespace {

using test::DestructionFlag;

// Records the thread each step ran on. |result_| starts at -1, which no text length can equal, so
// a reply that never ran is noticed.
class Service {
 public:
  int Compute(std::string text) {
    compute_thread_ = std::this_thread::get_id();
    return static_cast<int>(text.size());
  }
  void OnResult(int result) {
    reply_thread_ = std::this_thread::get_id();
    result_ = result;
  }

  std::thread::id compute_thread_;
  std::thread::id reply_thread_;
  int result_ = -1;
};

TEST(TaskEnvironmentTest, ReplyWithResultRunsOnThePostingThread) {
  test::TaskEnvironment env;
  Service service;
  EXPECT_TRUE(ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE,
      {MayBlock(), TaskPriority::BEST_EFFORT,
       TaskShutdownBehavior::SKIP_ON_SHUTDOWN, ThreadPolicy::PREFER_BACKGROUND},
      BindOnce(&Service::Compute, Unretained(&service), std::string("abcd")),
      BindOnce(&Service::OnResult, Unretained(&service))));
  // The tasks hold plain pointers to |service|, so they must have finished before it goes out of
  // scope.
  env.RunUntilIdle();
  EXPECT_EQ(service.result_, 4);
  EXPECT_EQ(service.reply_thread_, std::this_thread::get_id());
  EXPECT_NE(service.compute_thread_, std::this_thread::get_id());
}

// Runs on the main thread only, first as a direct call and then as a reply, so a plain int is
// enough. From 5, the call and the first four replies each post once; the fifth reply finds 0 and
// stops.
void PostChain(int* remaining) {
  if (*remaining == 0)
    return;
  --*remaining;
  ThreadPool::PostTaskAndReply(FROM_HERE, {}, BindOnce([] {}),
                               BindOnce(&PostChain, remaining));
}

TEST(TaskEnvironmentTest, RunUntilIdleFollowsChainedReplies) {
  test::TaskEnvironment env;
  int remaining = 5;
  PostChain(&remaining);
  env.RunUntilIdle();
  EXPECT_EQ(remaining, 0);
}

TEST(TaskEnvironmentTest, QueuedModeHoldsPoolTasksUntilStarted) {
  test::TaskEnvironment env(
      test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED);
  std::atomic<bool> ran{false};
  ThreadPool::PostTask(
      FROM_HERE, {},
      BindOnce([](std::atomic<bool>* ran) { *ran = true; }, &ran));
  // Returns although a task is queued, because a pool that has not started counts as idle.
  env.RunUntilIdle();
  EXPECT_FALSE(ran);
  env.StartThreadPool();
  env.RunUntilIdle();
  EXPECT_TRUE(ran);
}

TEST(TaskEnvironmentTest, ShutdownDropsQueuedSkipTaskAndRunsBlockingOne) {
  test::TaskEnvironment env(
      test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED);
  std::atomic<bool> skip_ran{false}, skip_destroyed{false}, block_ran{false};
  // The second parameter is bound only so that its destruction can be observed; it plays no part
  // in the call.
  auto set = [](std::atomic<bool>* flag, DestructionFlag) { *flag = true; };
  ThreadPool::PostTask(
      FROM_HERE, {MayBlock(), TaskShutdownBehavior::SKIP_ON_SHUTDOWN},
      BindOnce(set, &skip_ran, DestructionFlag(&skip_destroyed)));
  ThreadPool::PostTask(FROM_HERE, {TaskShutdownBehavior::BLOCK_SHUTDOWN},
                       BindOnce(set, &block_ran, DestructionFlag(nullptr)));
  // The pool was never started, so both tasks are still queued when shutdown has to decide about
  // them.
  env.ShutdownThreadPool();
  EXPECT_FALSE(skip_ran);
  EXPECT_TRUE(skip_destroyed);
  EXPECT_TRUE(block_ran);
  EXPECT_FALSE(ThreadPool::PostTask(FROM_HERE, {}, BindOnce([] {})));
}

TEST(TaskEnvironmentTest, ReplyToAThreadThatStoppedIsDropped) {
  test::TaskEnvironment env;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> reply_ran{false}, reply_destroyed{false};
  // The executor ends with this thread, while the pool task waits on the future. The reply
  // therefore has no thread to go to by the time it is due.
  std::thread other([&] {
    SingleThreadTaskExecutor executor;
    ThreadPool::PostTaskAndReply(
        FROM_HERE, {},
        BindOnce([](std::shared_future<void> f) { f.wait(); }, released),
        BindOnce([](std::atomic<bool>* ran, DestructionFlag) { *ran = true; },
                 &reply_ran, DestructionFlag(&reply_destroyed)));
  });
  other.join();
  // Must follow join(): released earlier, the task could finish while the other thread still had
  // its executor.
  release.set_value();
  env.RunUntilIdle();
  EXPECT_FALSE(reply_ran);
  EXPECT_TRUE(reply_destroyed);
}

}  // namespace
}  // namespace base
