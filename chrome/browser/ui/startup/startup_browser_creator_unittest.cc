#include "chrome/browser/ui/startup/startup_browser_creator.h"

#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/test/base/testing_profile.h"
#include "gtest/gtest.h"

namespace {

class StartupBrowserCreatorTest : public testing::Test {
 protected:
  base::ShadowingAtExitManager at_exit_;
  TestingProfile profile_;
};

TEST_F(StartupBrowserCreatorTest, PagesFollowTheStartupPref) {
  const std::string page = "https://page.test/";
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
  const StartupPages pages = StartupBrowserCreator::GetStartupPages(&profile_);
  EXPECT_FALSE(pages.restore_last_session);
  ASSERT_EQ(1u, pages.urls.size());
  EXPECT_EQ(GURL(zuv::ZuvDefaultStartupUrl), pages.urls[0]);
}

}  // namespace
