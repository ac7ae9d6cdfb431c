/*
 * Follows the first-run answer across creating the sentinel, a cache reset and an override, in a
 * temporary user-data directory.
 */
#include "chrome/browser/first_run/first_run.h"

#include "base/files/file_util.h"
#include "base/test/scoped_path_override.h"
#include "chrome/common/chrome_paths.h"
#include "gtest/gtest.h"

namespace {

class FirstRunTest : public testing::Test {
 protected:
  // The cache is process-wide, so another test's answer could otherwise leak in.
  FirstRunTest() : user_data_dir_(chrome::DIR_USER_DATA) {
    first_run::ResetCachedSentinelDataForTesting();
  }
  ~FirstRunTest() override { first_run::ResetCachedSentinelDataForTesting(); }

  base::ScopedPathOverride user_data_dir_;
};

TEST_F(FirstRunTest, AnswerIsKeptForTheProcess) {
  EXPECT_TRUE(first_run::IsChromeFirstRun());
  ASSERT_TRUE(first_run::CreateSentinelIfNeeded());
  EXPECT_TRUE(base::PathExists(user_data_dir_.path().Append("First Run")));
  // Still true although the file now exists: the cached answer is used.
  EXPECT_TRUE(first_run::IsChromeFirstRun());
  EXPECT_TRUE(first_run::CreateSentinelIfNeeded());

  first_run::ResetCachedSentinelDataForTesting();
  // After the reset the file is looked up again and found.
  EXPECT_FALSE(first_run::IsChromeFirstRun());
  {
    first_run::ScopedFirstRunOverrideForTesting first_run(true);
    EXPECT_TRUE(first_run::IsChromeFirstRun());
  }
  EXPECT_FALSE(first_run::IsChromeFirstRun());
}

}  // namespace
