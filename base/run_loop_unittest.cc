/*
 * Tests how a RunLoop is ended and which tasks it runs first: quitting from a worker, from a
 * posted task, when idle and before Run(). A SingleThreadTaskExecutor or TaskEnvironment comes
 * first in each test, since the RunLoop constructor needs the thread's queue. A lost wakeup or
 * quit would show as a hang, not as a failed expectation.
 */
#include "base/run_loop.h"

#include <thread>
#include <vector>

#include "base/functional/bind.h"
#include "base/task/single_thread_task_executor.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "gtest/gtest.h"

namespace base {
namespace {

TEST(RunLoopTest, QuitClosureFromAWorkerEndsRun) {
  test::TaskEnvironment env;
  RunLoop loop;
  // The worker may quit before or after Run() begins; both orders must end the loop.
  ThreadPool::PostTask(FROM_HERE, {MayBlock()}, loop.QuitClosure());
  loop.Run();
}

TEST(RunLoopTest, TaskPostedFromAnotherThreadWakesTheLoop) {
  SingleThreadTaskExecutor executor;
  RunLoop loop;
  int value = 0;
  // |value| and |loop| are captured by reference, which holds because the thread is joined before
  // they go out of scope. The posted task itself runs on this thread, inside Run().
  std::thread poster([runner = executor.task_runner(), &value, &loop] {
    runner->PostTask(FROM_HERE, BindOnce(
                                    [](int* value, RepeatingClosure quit) {
                                      *value = 7;
                                      quit.Run();
                                    },
                                    &value, loop.QuitClosure()));
  });
  loop.Run();
  poster.join();
  EXPECT_EQ(value, 7);
}

TEST(RunLoopTest, RunUntilIdleRunsTasksInOrderIncludingTheyPost) {
  SingleThreadTaskExecutor executor;
  std::vector<int> order;
  auto runner = SingleThreadTaskRunner::GetCurrentDefault();
  EXPECT_TRUE(runner->BelongsToCurrentThread());
  runner->PostTask(
      FROM_HERE,
      BindOnce(
          [](std::vector<int>* order) {
            // When this task posts the one that appends 3, the task for 2 is already queued, so
            // the order is 1, 2, 3.
            order->push_back(1);
            SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
                FROM_HERE,
                BindOnce([](std::vector<int>* order) { order->push_back(3); },
                         order));
          },
          &order));
  runner->PostTask(
      FROM_HERE,
      BindOnce([](std::vector<int>* order) { order->push_back(2); }, &order));
  RunLoop().RunUntilIdle();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(RunLoopTest, QuitBeforeRunReturnsAtOnce) {
  SingleThreadTaskExecutor executor;
  RunLoop loop;
  // The request is kept in the loop's state, where Run() finds it.
  loop.Quit();
  loop.Run();
}

TEST(RunLoopTest, RunnerRejectsPostsAfterItsExecutorIsGone) {
  // Outlives the executor on purpose: a late post must return false, telling the caller that the
  // task was not accepted.
  std::shared_ptr<SingleThreadTaskRunner> runner;
  {
    SingleThreadTaskExecutor executor;
    EXPECT_TRUE(SequencedTaskRunner::HasCurrentDefault());
    runner = executor.task_runner();
  }
  EXPECT_FALSE(SingleThreadTaskRunner::HasCurrentDefault());
  EXPECT_FALSE(runner->PostTask(FROM_HERE, BindOnce([] {})));
}

}  // namespace
}  // namespace base
