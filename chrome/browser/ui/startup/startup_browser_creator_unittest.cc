/*
 * Checks the two halves of start-up separately: how a preference becomes a list of pages, and how
 * such a list becomes the tabs of a window. The first is compared through the lines of Describe(),
 * the second through DescribeTabs(), where "*" marks the active tab. Windows are registered in the
 * global BrowserList, so the window test closes each one before the next case.
 */
#include "chrome/browser/ui/startup/startup_browser_creator.h"

#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/test/base/browser_with_test_window_test.h"
#include "chrome/test/base/testing_profile.h"
#include "gtest/gtest.h"

namespace {

class StartupBrowserCreatorTest : public testing::Test {
 protected:
  // Declared before the profile and so destroyed after it: singletons that registered for clean-up
  // are still there while the profile is torn down.
  base::ShadowingAtExitManager at_exit_;
  TestingProfile profile_;
};

TEST_F(StartupBrowserCreatorTest, PagesFollowTheStartupPref) {
  const std::string page = "https://page.test/";
  // Each case but the last stores an address, so that LAST and DEFAULT show it being ignored when
  // the type does not ask for it.
  struct {
    SessionStartupPref::Type type;
    std::vector<std::string> urls;
    std::vector<std::string> expected;
  } cases[] = {
      {SessionStartupPref::URLS, {page}, {"open " + page}},
      {SessionStartupPref::LAST, {page}, {"restore last session"}},
      {SessionStartupPref::LAST_AND_URLS,
       {page},
       {"restore last session", "open " + page}},
      {SessionStartupPref::DEFAULT, {page}, {"open chrome://newtab/"}},
      // Nothing listed: the new-tab page.
      {SessionStartupPref::URLS, {}, {"open chrome://newtab/"}},
  };
  for (const auto& c : cases) {
    // All cases share one expectation, so a failure message needs the type to tell them apart.
    SCOPED_TRACE(c.type);
    SessionStartupPref pref(c.type);
    for (const std::string& url : c.urls)
      pref.urls.emplace_back(url);
    SessionStartupPref::SetStartupPref(&profile_, pref);
    EXPECT_EQ(c.expected,
              StartupBrowserCreator::GetStartupPages(&profile_).Describe());
  }
}

TEST_F(StartupBrowserCreatorTest, NewProfileOpensTheVendorPage) {
  // No preference is set first, so this reads what a new profile starts with.
  const StartupPages pages = StartupBrowserCreator::GetStartupPages(&profile_);
  EXPECT_FALSE(pages.restore_last_session);
  // An ASSERT, because urls[0] below must not be read from an empty list.
  ASSERT_EQ(1u, pages.urls.size());
  EXPECT_EQ(GURL(zuv::ZuvDefaultStartupUrl), pages.urls[0]);
}

TEST_F(StartupBrowserCreatorTest, OpensAWindowWithThePagesAsTabs) {
  struct Case {
    std::vector<std::string> urls;
    std::vector<std::string> tabs;
  } cases[] = {
      {{"https://a.test/", "https://b.test/"},
       {"*https://a.test/", "https://b.test/"}},
      // Invalid addresses are left out.
      {{"bad", "https://b.test/"}, {"*https://b.test/"}},
      // Nothing to open: the new-tab page.
      {{"bad"}, {"*chrome://newtab/"}},
      {{}, {"*chrome://newtab/"}},
  };
  for (const Case& c : cases) {
    StartupPages pages;
    for (const std::string& url : c.urls)
      pages.urls.emplace_back(url);
    Browser* browser =
        StartupBrowserCreator::OpenStartupBrowser(&profile_, pages);
    ASSERT_TRUE(browser);
    EXPECT_TRUE(browser->is_type_normal());
    EXPECT_EQ(&profile_, browser->profile());
    EXPECT_EQ(browser, BrowserList::GetInstance()->GetLastActive());
    EXPECT_EQ(c.tabs, DescribeTabs(browser));
    // Without this the window would still be listed in the following cases and the final check for
    // an empty BrowserList would fail.
    browser->window()->Close();
  }
  EXPECT_TRUE(BrowserList::GetInstance()->empty());
}

}  // namespace
