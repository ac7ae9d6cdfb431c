/*
 * Checks where Navigate() puts an address for each disposition and what it writes back to
 * NavigateParams, then the singleton-tab helpers that end in the same navigation. The tests build
 * windows with the fixture, fill them with AddTab, navigate, and compare DescribeTabs, which gives
 * a window's addresses in strip order with a star on the active tab. Which window was active last
 * is state shared through BrowserList, so tests that depend on it call Activate() in a chosen
 * order before navigating.
 */
#include "chrome/browser/ui/browser_navigator.h"

#include <string>
#include <vector>

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/browser_with_test_window_test.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_contents.h"
#include "gtest/gtest.h"

namespace {

using BrowserNavigatorTest = BrowserWithTestWindowTest;

TEST_F(BrowserNavigatorTest, TabDispositionsInATabbedWindow) {
  using D = WindowOpenDisposition;
  // Each case starts from a.test and an active b.test. CURRENT_TAB replaces b.test, so two tabs
  // remain; the other three dispositions append a third tab, and only NEW_BACKGROUND_TAB leaves
  // the star on b.test.
  struct Case {
    D disposition;
    std::vector<std::string> tabs;
  } cases[] = {
      {D::CURRENT_TAB, {"https://a.test/", "*https://new.test/"}},
      {D::NEW_FOREGROUND_TAB,
       {"https://a.test/", "https://b.test/", "*https://new.test/"}},
      {D::NEW_BACKGROUND_TAB,
       {"https://a.test/", "*https://b.test/", "https://new.test/"}},
      {D::SINGLETON_TAB,
       {"https://a.test/", "https://b.test/", "*https://new.test/"}},
  };
  // The given window takes them while another is active, in fullscreen too.
  for (const bool fullscreen : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(static_cast<int>(c.disposition));
      SCOPED_TRACE(fullscreen);
      // A new window for each case keeps the tabs of one case out of the list expected by the
      // next.
      Browser* browser = CreateBrowser(profile(), Browser::TYPE_NORMAL);
      browser->window()->SetFullscreen(fullscreen);
      // The local variable hides the fixture's accessor of the same name, hence this->. If
      // Navigate() chose the last active window instead of the given one, the tabs and
      // params.browser checked below would both be wrong.
      this->browser()->window()->Activate();
      AddTab(browser, GURL("https://a.test/"));
      AddTab(browser, GURL("https://b.test/"));
      NavigateParams params(browser, GURL("https://new.test/"),
                            ui::PAGE_TRANSITION_TYPED);
      params.disposition = c.disposition;
      Navigate(&params);
      EXPECT_EQ(c.tabs, DescribeTabs(browser));
      EXPECT_EQ(browser, params.browser);
      // An assertion rather than an expectation, because the next checks dereference the pointer.
      ASSERT_TRUE(params.navigated_or_inserted_contents);
      EXPECT_EQ(GURL("https://new.test/"),
                params.navigated_or_inserted_contents->GetURL());
      // Compares the core type only, so qualifier bits added to the transition on the way do not
      // fail the test.
      EXPECT_TRUE(ui::PageTransitionCoreTypeIs(
          params.navigated_or_inserted_contents->GetPageTransition(),
          ui::PAGE_TRANSITION_TYPED));
      // Close() deletes the browser, so it comes after the last read of the window and its tab.
      // The pointers left in params are not used again.
      browser->window()->Close();
    }
  }
}

// The fixture's window starts with an empty strip, so there is no current tab to replace: the
// address must get a new tab, which becomes the active one.
TEST_F(BrowserNavigatorTest, CurrentTabInAWindowWithoutTabsOpensOne) {
  NavigateParams params(browser(), GURL("https://a.test/"),
                        ui::PAGE_TRANSITION_LINK);
  params.disposition = WindowOpenDisposition::CURRENT_TAB;
  Navigate(&params);
  EXPECT_EQ(std::vector<std::string>{"*https://a.test/"},
            DescribeTabs(browser()));
}

// Runs four unusable addresses through four dispositions, 16 navigations on the same window. The
// checks after the loop therefore catch a tab or window left behind by any of them.
TEST_F(BrowserNavigatorTest, InvalidAddressIsNeverNavigatedTo) {
  AddTab(browser(), GURL("https://a.test/"));
  for (const char* url : {"", "not a url", "https://", "http://a b/"}) {
    for (WindowOpenDisposition disposition :
         {WindowOpenDisposition::CURRENT_TAB,
          WindowOpenDisposition::SINGLETON_TAB,
          WindowOpenDisposition::NEW_FOREGROUND_TAB,
          WindowOpenDisposition::NEW_WINDOW}) {
      SCOPED_TRACE(url);
      NavigateParams params(browser(), GURL(url), ui::PAGE_TRANSITION_TYPED);
      params.disposition = disposition;
      Navigate(&params);
      EXPECT_EQ(nullptr, params.navigated_or_inserted_contents);
      // The params were built with browser(), so null here means that Navigate() clears the window
      // it was given when it refuses the address.
      EXPECT_EQ(nullptr, params.browser);
    }
  }
  EXPECT_EQ(std::vector<std::string>{"*https://a.test/"},
            DescribeTabs(browser()));
  // Still only the fixture's window: NEW_WINDOW must refuse the address without leaving an empty
  // window open.
  EXPECT_EQ(1u, BrowserList::GetInstance()->size());
  // Nor by loading it into a tab directly.
  content::WebContents* tab =
      browser()->tab_strip_model()->GetActiveWebContents();
  EXPECT_FALSE(tab->GetController().LoadURLWithParams(
      content::NavigationController::LoadURLParams(GURL("bad"))));
  // A refused load leaves the tab at its former address.
  EXPECT_EQ(GURL("https://a.test/"), tab->GetURL());
}

TEST_F(BrowserNavigatorTest, DispositionsNotServedNavigateNothing) {
  for (WindowOpenDisposition disposition :
       {WindowOpenDisposition::UNKNOWN, WindowOpenDisposition::IGNORE_ACTION,
        WindowOpenDisposition::SAVE_TO_DISK}) {
    NavigateParams params(browser(), GURL("https://a.test/"),
                          ui::PAGE_TRANSITION_LINK);
    params.disposition = disposition;
    Navigate(&params);
    EXPECT_EQ(nullptr, params.navigated_or_inserted_contents);
  }
  // Checked once after the loop, since one tab opened by any of the three dispositions would
  // remain in the strip.
  EXPECT_TRUE(browser()->tab_strip_model()->empty());
}

TEST_F(BrowserNavigatorTest, NewWindowOpensAShownTabbedWindow) {
  AddTab(browser(), GURL("https://a.test/"));
  NavigateParams params(browser(), GURL("https://b.test/"),
                        ui::PAGE_TRANSITION_LINK);
  params.disposition = WindowOpenDisposition::NEW_WINDOW;
  Navigate(&params);
  ASSERT_TRUE(params.browser);
  EXPECT_NE(browser(), params.browser);
  EXPECT_TRUE(params.browser->is_type_normal());
  EXPECT_EQ(profile(), params.browser->profile());
  EXPECT_EQ(std::vector<std::string>{"*https://b.test/"},
            DescribeTabs(params.browser));
  // BrowserWindow sets its visible flag only in Show(), so this proves that the new window was
  // shown and not merely created.
  EXPECT_TRUE(params.browser->window()->IsVisible());
  EXPECT_EQ(params.browser, BrowserList::GetInstance()->GetLastActive());
  EXPECT_EQ(std::vector<std::string>{"*https://a.test/"},
            DescribeTabs(browser()));
}

// The fixture's window is the only tabbed one here, so it must receive the new tab although the
// params name the popup or app window.
TEST_F(BrowserNavigatorTest, NewTabsFromAWindowWithoutTabStripGoToATabbedOne) {
  for (Browser::Type type : {Browser::TYPE_POPUP, Browser::TYPE_APP}) {
    Browser* window = CreateBrowser(profile(), type);
    AddTab(window, GURL("https://popup.test/"));
    NavigateParams params(window, GURL("https://b.test/"),
                          ui::PAGE_TRANSITION_LINK);
    params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
    Navigate(&params);
    EXPECT_EQ(browser(), params.browser);
    EXPECT_EQ(std::vector<std::string>{"*https://popup.test/"},
              DescribeTabs(window));

    // The current tab of such a window is its own.
    NavigateParams current(window, GURL("https://c.test/"),
                           ui::PAGE_TRANSITION_LINK);
    current.disposition = WindowOpenDisposition::CURRENT_TAB;
    Navigate(&current);
    EXPECT_EQ(window, current.browser);
    EXPECT_EQ(std::vector<std::string>{"*https://c.test/"},
              DescribeTabs(window));
    window->window()->Close();
  }
  // One tab from each of the two window types; the CURRENT_TAB navigations added none here.
  EXPECT_EQ(2, browser()->tab_strip_model()->count());
}

TEST_F(BrowserNavigatorTest, ProfileParamsUseTheLastActiveTabbedWindow) {
  Browser* second = CreateBrowser(profile(), Browser::TYPE_NORMAL);
  Browser* popup = CreateBrowser(profile(), Browser::TYPE_POPUP);
  // The incognito window is of another profile.
  Browser* incognito = CreateBrowser(profile()->GetPrimaryOTRProfile(true),
                                     Browser::TYPE_NORMAL);
  // Activation order decides the result. Going back from the latest, the popup is skipped for
  // having no tab strip and the incognito window for its profile, so second is chosen ahead of
  // browser(), which was activated before it.
  browser()->window()->Activate();
  second->window()->Activate();
  incognito->window()->Activate();
  popup->window()->Activate();
  NavigateParams params(static_cast<Profile*>(profile()),
                        GURL("https://a.test/"), ui::PAGE_TRANSITION_LINK);
  params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
  Navigate(&params);
  EXPECT_EQ(second, params.browser);
  // Looks the tab up independently, so params.browser is checked against the strip that really
  // holds the tab.
  EXPECT_EQ(second,
            chrome::FindBrowserWithTab(params.navigated_or_inserted_contents));
  EXPECT_TRUE(incognito->tab_strip_model()->empty());
}

// The fixture's window is tabbed but belongs to the original profile, so it must not serve the
// incognito one. A second window is opened instead, which gives the count of 2.
TEST_F(BrowserNavigatorTest, ProfileParamsOpenAWindowWhenNoneIsTabbed) {
  Profile* incognito = profile()->GetPrimaryOTRProfile(true);
  NavigateParams params(incognito, GURL("https://a.test/"),
                        ui::PAGE_TRANSITION_LINK);
  params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
  Navigate(&params);
  ASSERT_TRUE(params.browser);
  EXPECT_NE(browser(), params.browser);
  EXPECT_EQ(incognito, params.browser->profile());
  EXPECT_TRUE(params.browser->window()->IsVisible());
  EXPECT_EQ(2u, BrowserList::GetInstance()->size());
}

// Both tabs show the same address, so only a lookup by the tab itself can tell the two windows
// apart.
TEST_F(BrowserNavigatorTest, FindBrowserWithTab) {
  Browser* second = CreateBrowser(profile(), Browser::TYPE_POPUP);
  content::WebContents* first_tab = AddTab(browser(), GURL("https://a.test/"));
  content::WebContents* second_tab = AddTab(second, GURL("https://a.test/"));
  EXPECT_EQ(browser(), chrome::FindBrowserWithTab(first_tab));
  EXPECT_EQ(second, chrome::FindBrowserWithTab(second_tab));
  EXPECT_EQ(nullptr, chrome::FindBrowserWithTab(nullptr));
  second->tab_strip_model()->CloseWebContentsAt(0);
  // The closed tab is in no strip any more, so the lookup finds no window. The old pointer serves
  // only as a key and must not be dereferenced here.
  EXPECT_EQ(nullptr, chrome::FindBrowserWithTab(second_tab));
}

using SingletonTabsTest = BrowserWithTestWindowTest;

TEST_F(SingletonTabsTest, SelectsTheTabShowingTheAddress) {
  // The strip starts as a.test, b.test/p?q=1 and an active c.test, so selecting b.test has to move
  // the star. In the last case the host matches but http and https are different origins, so a
  // fourth tab opens even with the path ignored.
  struct Case {
    const char* open;
    NavigateParams::PathBehavior behavior;
    std::vector<std::string> tabs;
  } cases[] = {
      // Same address: its tab is selected, nothing opens.
      {"https://b.test/p?q=1",
       NavigateParams::RESPECT,
       {"https://a.test/", "*https://b.test/p?q=1", "https://c.test/"}},
      // The fragment does not count.
      {"https://b.test/p?q=1#top",
       NavigateParams::RESPECT,
       {"https://a.test/", "*https://b.test/p?q=1", "https://c.test/"}},
      // Another query is another address.
      {"https://b.test/p?q=2",
       NavigateParams::RESPECT,
       {"https://a.test/", "https://b.test/p?q=1", "https://c.test/",
        "*https://b.test/p?q=2"}},
      // Ignoring the path, the tab of the same origin loads the address.
      {"https://b.test/other",
       NavigateParams::IGNORE_AND_NAVIGATE,
       {"https://a.test/", "*https://b.test/other", "https://c.test/"}},
      {"http://b.test/p?q=1",
       NavigateParams::IGNORE_AND_NAVIGATE,
       {"https://a.test/", "https://b.test/p?q=1", "https://c.test/",
        "*http://b.test/p?q=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    Browser* browser = CreateBrowser(profile(), Browser::TYPE_NORMAL);
    AddTab(browser, GURL("https://a.test/"));
    AddTab(browser, GURL("https://b.test/p?q=1"));
    AddTab(browser, GURL("https://c.test/"));
    NavigateParams params =
        GetSingletonTabNavigateParams(browser, GURL(c.open));
    // Replaces the behavior set by the helper, and must come before Navigate(), which looks for
    // the matching tab.
    params.path_behavior = c.behavior;
    Navigate(&params);
    EXPECT_EQ(c.tabs, DescribeTabs(browser));
    browser->window()->Close();
  }
}

// The other window already shows a.test, yet browser() must open its own copy and leave that
// window unchanged.
TEST_F(SingletonTabsTest, OnlyTheGivenWindowCounts) {
  Browser* other = CreateBrowser(profile(), Browser::TYPE_NORMAL);
  AddTab(other, GURL("https://a.test/"));
  AddTab(browser(), GURL("https://b.test/"));
  browser()->window()->Activate();
  ShowSingletonTab(browser(), GURL("https://a.test/"));
  EXPECT_EQ((std::vector<std::string>{"https://b.test/", "*https://a.test/"}),
            DescribeTabs(browser()));
  EXPECT_EQ(std::vector<std::string>{"*https://a.test/"}, DescribeTabs(other));
}

TEST_F(SingletonTabsTest, ShowsTheWindow) {
  // A new BrowserWindow starts with its visible flag false, so ShowSingletonTab() itself has to
  // show and activate it.
  Browser* hidden = Browser::Create(Browser::CreateParams(profile(), true));
  ShowSingletonTab(hidden, GURL("https://a.test/"));
  EXPECT_TRUE(hidden->window()->IsVisible());
  EXPECT_EQ(hidden, BrowserList::GetInstance()->GetLastActive());
}

TEST_F(SingletonTabsTest, ForAProfile) {
  // Its tabbed window is used; a tab showing the address is selected.
  AddTab(browser(), GURL("https://a.test/"));
  // Added second, so b.test is active and the star must move back to the first tab.
  AddTab(browser(), GURL("https://b.test/"));
  ShowSingletonTab(static_cast<Profile*>(profile()), GURL("https://a.test/"));
  EXPECT_EQ((std::vector<std::string>{"*https://a.test/", "https://b.test/"}),
            DescribeTabs(browser()));
  EXPECT_EQ(1u, BrowserList::GetInstance()->size());

  // A profile without a tabbed window gets one.
  TestingProfile other;
  ShowSingletonTab(static_cast<Profile*>(&other), GURL("https://a.test/"));
  Browser* opened = chrome::FindTabbedBrowser(&other, false);
  ASSERT_TRUE(opened);
  EXPECT_EQ(std::vector<std::string>{"*https://a.test/"}, DescribeTabs(opened));
  // The window uses the profile declared in this test, so it must be closed before that profile is
  // destroyed at the end of the scope.
  opened->window()->Close();
}

}  // namespace
