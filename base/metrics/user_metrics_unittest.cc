/*
 * Checks that UserActionTester counts actions by name during its own lifetime, that nested testers
 * count independently, and that recording from several threads loses nothing.
 */
#include "base/metrics/user_metrics.h"

#include <thread>
#include <vector>

#include "base/test/metrics/user_action_tester.h"
#include "gtest/gtest.h"

namespace base {
namespace {

TEST(UserActionTest, CountsActionsByName) {
  UserActionTester tester;
  RecordAction(UserMetricsAction("Vexo_Help"));
  RecordAction(UserMetricsAction("Vexo_Help"));
  RecordComputedAction("Vexo_Feedback");
  EXPECT_EQ(tester.GetActionCount("Vexo_Help"), 2);
  EXPECT_EQ(tester.GetActionCount("Vexo_Feedback"), 1);
  EXPECT_EQ(tester.GetActionCount("Other"), 0);
  tester.ResetCounts();
  EXPECT_EQ(tester.GetActionCount("Vexo_Help"), 0);
}

TEST(UserActionTest, TesterSeesOnlyActionsWhileAlive) {
  // No tester of this test exists yet, so neither of the two below may count this action.
  RecordAction(UserMetricsAction("Before"));
  UserActionTester tester;
  {
    UserActionTester inner;
    RecordAction(UserMetricsAction("Both"));
    EXPECT_EQ(inner.GetActionCount("Both"), 1);
    EXPECT_EQ(inner.GetActionCount("Before"), 0);
  }
  // The outer tester already counted one "Both" while |inner| was alive; this makes two.
  RecordAction(UserMetricsAction("Both"));
  EXPECT_EQ(tester.GetActionCount("Both"), 2);
}

TEST(UserActionTest, RecordsFromSeveralThreads) {
  // Callbacks run on the recording threads and outside the list's lock, so the tester's own
  // counting must withstand concurrent calls. Four threads of 100 actions give 400.
  UserActionTester tester;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([] {
      for (int j = 0; j < 100; ++j)
        RecordAction(UserMetricsAction("Threaded"));
    });
  }
  for (auto& thread : threads)
    thread.join();
  EXPECT_EQ(tester.GetActionCount("Threaded"), 400);
}

}  // namespace
}  // namespace base
