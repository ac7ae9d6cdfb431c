/*
 * Checks which commands reach the delegate as an id goes from unknown to disabled, enabled and
 * disabled again, and that a null delegate blocks them all.
 */
#include "chrome/browser/command_updater_impl.h"

#include <vector>

#include "chrome/browser/command_updater_delegate.h"
#include "gtest/gtest.h"

namespace {

// Notes the id and disposition of each call in order. The time stamp is left out, since its
// default is the current time and could not be compared with a fixed value.
class RecordingDelegate : public CommandUpdaterDelegate {
 public:
  void ExecuteCommandWithDisposition(int id,
                                     WindowOpenDisposition disposition,
                                     base::TimeTicks time_stamp) override {
    executed.push_back({id, disposition});
  }
  struct Call {
    int id;
    WindowOpenDisposition disposition;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> executed;
};

TEST(CommandUpdaterImplTest, OnlySupportedEnabledCommandsRun) {
  RecordingDelegate delegate;
  CommandUpdaterImpl updater(&delegate);
  EXPECT_FALSE(updater.SupportsCommand(1));
  EXPECT_FALSE(updater.IsCommandEnabled(1));
  // The default argument is resolved on CommandUpdaterImpl itself, as the test calls it directly
  // and not through CommandUpdater.
  EXPECT_FALSE(updater.ExecuteCommand(1));

  // Registered disabled: supported, but does not run.
  updater.UpdateCommandEnabled(1, false);
  EXPECT_TRUE(updater.SupportsCommand(1));
  EXPECT_FALSE(updater.IsCommandEnabled(1));
  EXPECT_FALSE(updater.ExecuteCommand(1));

  updater.UpdateCommandEnabled(1, true);
  EXPECT_TRUE(updater.ExecuteCommand(1));
  EXPECT_TRUE(updater.ExecuteCommandWithDisposition(
      1, WindowOpenDisposition::NEW_BACKGROUND_TAB));
  updater.UpdateCommandEnabled(1, false);
  EXPECT_FALSE(updater.ExecuteCommand(1));
  EXPECT_FALSE(updater.SupportsCommand(2));

  // Of the five execute calls on id 1, only the two made while it was enabled appear, in call
  // order.
  const std::vector<RecordingDelegate::Call> expected = {
      {1, WindowOpenDisposition::CURRENT_TAB},
      {1, WindowOpenDisposition::NEW_BACKGROUND_TAB},
  };
  EXPECT_EQ(expected, delegate.executed);
}

TEST(CommandUpdaterImplTest, WithoutDelegateNothingRuns) {
  CommandUpdaterImpl updater(nullptr);
  updater.UpdateCommandEnabled(1, true);
  EXPECT_TRUE(updater.IsCommandEnabled(1));
  // The command is enabled, so the false result comes from the missing delegate alone.
  EXPECT_FALSE(updater.ExecuteCommand(1));
}

}  // namespace
