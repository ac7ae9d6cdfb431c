/*
 * Runs the profile reset on a testing profile and checks how it combines with the vendor defaults.
 * The fixture stores user values that differ from the expected results, then each test sends one
 * reset request. Without a brand-code fetch the platform's reset comes first and the vendor
 * defaults land on top; with a fetch running, the defaults come first and the queued reset clears
 * them later. The callback id is expected only after the task environment has run.
 */
#include "chrome/browser/ui/webui/settings/reset_settings_handler.h"

#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/test/task_environment.h"
#include "base/util_vorq/tool_service.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "base/values.h"
#include "chrome/browser/profile_resetter/brandcode_config_fetcher.h"
#include "chrome/browser/profile_resetter/profile_resetter.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/prefs/pref_service.h"
#include "gtest/gtest.h"

namespace settings {
namespace {

constexpr char kUserHomepage[] = "https://user.test/";

class ResetSettingsHandlerTest : public testing::Test {
 protected:
  ResetSettingsHandlerTest() : handler_(&profile_) {
    // These values differ from what a reset should leave, so an untouched preference can't pass:
    // the home button starts false and must read true in the direct case.
    prefs()->SetString(prefs::kHomePage, kUserHomepage);
    prefs()->SetBoolean(prefs::kShowHomeButton, false);
    prefs()->SetBoolean(bookmarks::prefs::kShowAppsShortcutInBookmarkBar, true);
  }

  PrefService* prefs() { return profile_.GetPrefs(); }
  static base::Value::List Args(const std::string& callback_id) {
    base::Value::List args;
    args.Append(callback_id);
    args.Append(false);
    args.Append("userclick");
    return args;
  }

  // Members are destroyed in reverse order, so exit callbacks run after the handler, the profile
  // and the task environment are gone.
  base::ShadowingAtExitManager at_exit_;
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  // Holds a raw pointer to profile_, so it must stay declared below it.
  ResetSettingsHandler handler_;
};

TEST_F(ResetSettingsHandlerTest, DirectResetThenVendorDefaults) {
  handler_.HandleResetProfileSettings(Args("reset-1"));

  // The platform's reset has started and cleared the stored values; the
  // vendor defaults were written after it.
  ASSERT_NE(nullptr, handler_.resetter_for_testing());
  EXPECT_TRUE(handler_.resetter_for_testing()->IsActive());
  EXPECT_TRUE(prefs()->HasPrefPath(prefs::kHomePage));
  EXPECT_EQ(zuv::ZuvDefaultHomepageUrl, prefs()->GetString(prefs::kHomePage));
  EXPECT_TRUE(prefs()->GetBoolean(prefs::kShowHomeButton));
  // Cleared by the platform's reset and not rewritten by the vendor defaults, unlike the home
  // page.
  EXPECT_FALSE(
      prefs()->HasPrefPath(bookmarks::prefs::kShowAppsShortcutInBookmarkBar));
  EXPECT_TRUE(handler_.resolved_callback_ids().empty());

  task_environment_.RunUntilIdle();
  EXPECT_FALSE(handler_.resetter_for_testing()->IsActive());
  EXPECT_EQ(std::vector<std::string>{"reset-1"},
            handler_.resolved_callback_ids());
  EXPECT_EQ(zuv::ZuvDefaultHomepageUrl, prefs()->GetString(prefs::kHomePage));
  EXPECT_FALSE(prefs()->GetBoolean(kZuvFirstInit));
}

TEST_F(ResetSettingsHandlerTest, QueuedResetRunsAfterVendorDefaults) {
  BrandcodeConfigFetcher* fetcher =
      handler_.StartBrandcodeConfigFetcherForTesting();
  handler_.HandleResetProfileSettings(Args("reset-2"));

  // Only the vendor defaults so far.
  EXPECT_EQ(nullptr, handler_.resetter_for_testing());
  EXPECT_TRUE(prefs()->HasPrefPath(prefs::kHomePage));
  EXPECT_EQ(zuv::ZuvDefaultHomepageUrl, prefs()->GetString(prefs::kHomePage));
  EXPECT_TRUE(
      prefs()->GetBoolean(bookmarks::prefs::kShowAppsShortcutInBookmarkBar));

  // The fetch ends: the platform's reset leaves the registered defaults.
  fetcher->FinishForTesting();
  // Finishing the fetch starts the queued reset within the call; no task has been run in between.
  ASSERT_NE(nullptr, handler_.resetter_for_testing());
  for (const char* path :
       {prefs::kHomePage, prefs::kShowHomeButton, prefs::kRestoreOnStartup,
        prefs::kURLsToRestoreOnStartup, bookmarks::prefs::kShowBookmarkBar,
        bookmarks::prefs::kShowAppsShortcutInBookmarkBar}) {
    EXPECT_FALSE(prefs()->HasPrefPath(path)) << path;
  }
  // No value is stored, yet the address is the same, because the registered default equals the one
  // the vendor step wrote.
  EXPECT_EQ(zuv::ZuvDefaultHomepageUrl, prefs()->GetString(prefs::kHomePage));
  EXPECT_FALSE(
      prefs()->GetBoolean(bookmarks::prefs::kShowAppsShortcutInBookmarkBar));

  task_environment_.RunUntilIdle();
  EXPECT_EQ(std::vector<std::string>{"reset-2"},
            handler_.resolved_callback_ids());
}

}  // namespace
}  // namespace settings
