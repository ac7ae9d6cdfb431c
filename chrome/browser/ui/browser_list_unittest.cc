/*
 * Checks the window lists by creating, activating and closing windows, and checks which features
 * each window type supports. The tests begin with browser(), a window the fixture has already made
 * and activated, and the sizes they expect include it. They also pin down when Browser::Create
 * refuses to make a window.
 */
#include "chrome/browser/ui/browser_list.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/test/base/browser_with_test_window_test.h"
#include "chrome/test/base/testing_profile.h"
#include "gtest/gtest.h"

namespace {

using BrowserListTest = BrowserWithTestWindowTest;

TEST_F(BrowserListTest, LastActiveFollowsActivationAndClosing) {
  BrowserList* list = BrowserList::GetInstance();
  // CreateBrowser leaves its window active, which takes activation away from browser().
  Browser* second = CreateBrowser(profile(), Browser::TYPE_NORMAL);
  EXPECT_EQ(second, list->GetLastActive());
  EXPECT_FALSE(browser()->window()->IsActive());
  browser()->window()->Activate();
  EXPECT_EQ(browser(), list->GetLastActive());
  EXPECT_TRUE(browser()->window()->IsActive());
  browser()->window()->Close();
  // The activation order was second, browser(); with the latter closed, the earlier entry becomes
  // the last active one again.
  EXPECT_EQ(second, list->GetLastActive());
  ASSERT_EQ(1u, list->size());
  second->window()->Close();
  EXPECT_EQ(nullptr, list->GetLastActive());
  EXPECT_TRUE(list->empty());
}

TEST_F(BrowserListTest, WindowNeverShownIsNotActive) {
  // Create puts the window in the list at once but does not show it, so the size grows to 2 while
  // the last active window stays the same.
  Browser* hidden = Browser::Create(Browser::CreateParams(profile(), true));
  EXPECT_FALSE(hidden->window()->IsVisible());
  EXPECT_EQ(browser(), BrowserList::GetInstance()->GetLastActive());
  EXPECT_EQ(2u, BrowserList::GetInstance()->size());
}

TEST_F(BrowserListTest, KindsAndFeatures) {
  struct Case {
    Browser::Type type;
    bool tab_strip;
    bool toolbar;
  } cases[] = {
      {Browser::TYPE_NORMAL, true, true},
      {Browser::TYPE_POPUP, false, false},
      {Browser::TYPE_APP, false, false},
  };
  for (const Case& c : cases) {
    Browser* browser = CreateBrowser(profile(), c.type);
    EXPECT_EQ(c.type, browser->type());
    EXPECT_EQ(c.tab_strip,
              browser->SupportsWindowFeature(Browser::FEATURE_TABSTRIP));
    EXPECT_EQ(c.toolbar,
              browser->SupportsWindowFeature(Browser::FEATURE_TOOLBAR));
    EXPECT_FALSE(browser->SupportsWindowFeature(Browser::FEATURE_NONE));

    // Fullscreen hides the window's bars, which it still can support.
    browser->window()->SetFullscreen(true);
    EXPECT_FALSE(browser->SupportsWindowFeature(Browser::FEATURE_TABSTRIP));
    EXPECT_FALSE(browser->SupportsWindowFeature(Browser::FEATURE_TOOLBAR));
    // SupportsWindowFeature answers for the present moment, CanSupportWindowFeature for the kind
    // of window. In fullscreen a tabbed window gives false and true, a popup false for both.
    // Navigate depends on the second answer to keep using a fullscreen window.
    EXPECT_EQ(c.tab_strip,
              browser->CanSupportWindowFeature(Browser::FEATURE_TABSTRIP));
    // The window is still fullscreen here; unlike the other two bars, the bookmark bar stays
    // supported in a tabbed one.
    EXPECT_EQ(c.type == Browser::TYPE_NORMAL,
              browser->SupportsWindowFeature(Browser::FEATURE_BOOKMARKBAR));
  }
  TestingProfile system(profile()->GetPath(), TestingProfile::Kind::kSystem);
  // A system profile and a null one both yield null instead of a window, which callers of Create
  // have to check for.
  EXPECT_EQ(nullptr, Browser::Create(Browser::CreateParams(&system, true)));
  EXPECT_EQ(nullptr, Browser::Create(Browser::CreateParams(nullptr, true)));
}

TEST_F(BrowserListTest, CloseAllBrowsersWithProfileTakesItsIncognitoToo) {
  TestingProfile other;
  CreateBrowser(profile()->GetPrimaryOTRProfile(true), Browser::TYPE_NORMAL);
  Browser* kept = CreateBrowser(&other, Browser::TYPE_POPUP);
  BrowserList::CloseAllBrowsersWithProfile(profile());
  // Of three windows, browser() and the incognito one are gone.
  ASSERT_EQ(1u, BrowserList::GetInstance()->size());
  EXPECT_EQ(kept, BrowserList::GetInstance()->get(0));
  // |other| is a local, destroyed before the fixture, so its window has to be closed while the
  // profile still exists.
  kept->window()->Close();
}

}  // namespace
