/*
 * Drives the two vendor commands and the incognito-window command in windows of several kinds,
 * checking when they are enabled and what they open. The fixture sets the identity carried by the
 * feedback address and counts user actions. Tests then compare a window's tabs as strings from
 * DescribeTabs, where a leading asterisk marks the active tab. Expected addresses come from
 * FeedbackUrl and WebsiteUrl when they are called, so the identity has to be set before the
 * address is built.
 */
#include "chrome/browser/ui/browser_command_controller.h"

#include <memory>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/test/metrics/user_action_tester.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/lifetime/application_lifetime.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/browser_with_test_window_test.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_contents.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

// The loops on enabled state, on windows without a tab strip and on a window without tabs take
// their ids from here; the singleton test has its own table, which also needs the action name and
// address.
constexpr int kVendorCommands[] = {IDC_ZUV_FEEDBACK, IDC_ZUV_WEBSITE};

class BrowserCommandControllerTest : public BrowserWithTestWindowTest {
 protected:
  BrowserCommandControllerTest() {
    // With one fixed identity, the feedback address a test builds for comparison is the one the
    // command opens.
    ToolService::GetInstance()->SetGuidForTesting(
        "0123456789ABCDEF0123456789ABCDEF");
  }
  // The windows go before the guest profile.
  ~BrowserCommandControllerTest() override { chrome::CloseAllBrowsers(); }

  // Going through GURL gives the normalized spelling in which a tab reports its address; a
  // host-only address, for example, gains a trailing slash.
  static std::string FeedbackUrl() {
    return GURL(zuv::GetProblemFeedBackUrl()).spec();
  }
  static std::string WebsiteUrl() { return GURL(zuv::GetWebBaseURL()).spec(); }

  // A window of each kind and profile kind the commands meet.
  struct Window {
    // Labels failures, and IncognitoWindowCommand also recognizes the guest row by this text.
    const char* name;
    Browser* browser;
    // True for the TYPE_NORMAL rows, whatever their profile; outside fullscreen it is the expected
    // state of IDC_ABOUT.
    bool main_ui;
  };
  // Each call opens four more windows beside browser(), so a test that counts windows must allow
  // for them.
  std::vector<Window> AllWindows() {
    return {
        {"normal", browser(), true},
        {"popup", CreateBrowser(profile(), Browser::TYPE_POPUP), false},
        {"app", CreateBrowser(profile(), Browser::TYPE_APP), false},
        {"incognito",
         CreateBrowser(profile()->GetPrimaryOTRProfile(true),
                       Browser::TYPE_NORMAL),
         true},
        {"guest",
         CreateBrowser(guest_.GetPrimaryOTRProfile(true), Browser::TYPE_NORMAL),
         true},
    };
  }

  // At-exit callbacks registered during a test run when this is destroyed rather than at process
  // exit. Declared first, it outlives guest_ and actions_.
  base::ShadowingAtExitManager at_exit_;
  // profile() is read while the fixture is being constructed, so the base class must have its
  // profile ready before SetUp.
  TestingProfile guest_{profile()->GetPath().Append("Guest Profile"),
                        TestingProfile::Kind::kGuest};
  // Counts by action name from construction on; the tests expecting zero rely on getting a fresh
  // fixture.
  base::UserActionTester actions_;
};

// Takes each window through fullscreen and a blocked tab, because either change can make the
// controller recompute its state. Comparing with IDC_ABOUT alone would also pass if everything
// were disabled, so IDC_ABOUT is itself checked against a fixed expectation.
TEST_F(BrowserCommandControllerTest, VendorCommandsAreEnabledExactlyWithAbout) {
  for (const Window& window : AllWindows()) {
    SCOPED_TRACE(window.name);
    // The blocked-tab steps below need a tab at index 0.
    AddTab(window.browser, GURL("https://a.test/"));
    chrome::BrowserCommandController* controller =
        window.browser->command_controller();
    // Fullscreen hides the tab strip, and with it the main window's
    // commands.
    auto expect_like_about = [&](const char* when) {
      SCOPED_TRACE(when);
      // For the normal window this expects true after set-up, false in fullscreen and true at the
      // three later stages; for the popup it expects false at all five.
      EXPECT_EQ(window.main_ui && !window.browser->window()->IsFullscreen(),
                controller->IsCommandEnabled(IDC_ABOUT));
      for (int id : kVendorCommands) {
        // Support does not follow the enabled state: a disabled command is still a supported one.
        EXPECT_TRUE(controller->SupportsCommand(id));
        EXPECT_EQ(controller->IsCommandEnabled(IDC_ABOUT),
                  controller->IsCommandEnabled(id));
        EXPECT_EQ(controller->IsCommandEnabled(id),
                  chrome::IsCommandEnabled(window.browser, id));
      }
    };
    expect_like_about("after set-up");
    window.browser->window()->SetFullscreen(true);
    expect_like_about("in fullscreen");
    window.browser->window()->SetFullscreen(false);
    expect_like_about("after fullscreen");
    // A blocked tab must not disable these commands in a main window, since IDC_ABOUT is expected
    // to stay enabled there.
    window.browser->tab_strip_model()->SetTabBlocked(0, true);
    expect_like_about("tab blocked");
    window.browser->tab_strip_model()->SetTabBlocked(0, false);
    expect_like_about("tab unblocked");
  }
}

// Both ways of running a command must refuse a disabled one, even though the window has an active
// tab. The checks after the loop matter because browser() is a tabbed window of the same profile,
// which is where Navigate would send a new tab asked for from a popup.
TEST_F(BrowserCommandControllerTest, WithoutTabStripNotHandled) {
  for (Browser::Type type : {Browser::TYPE_POPUP, Browser::TYPE_APP}) {
    Browser* window = CreateBrowser(profile(), type);
    AddTab(window, GURL("https://a.test/"));
    for (int id : kVendorCommands) {
      EXPECT_FALSE(chrome::ExecuteCommand(window, id));
      EXPECT_FALSE(window->command_controller()->ExecuteCommandWithDisposition(
          id, WindowOpenDisposition::NEW_FOREGROUND_TAB));
    }
    EXPECT_EQ(std::vector<std::string>{"*https://a.test/"},
              DescribeTabs(window));
  }
  EXPECT_EQ(0, actions_.GetActionCount("ShowFeedback"));
  EXPECT_EQ(0, actions_.GetActionCount("ShowTarvelWebsite"));
  EXPECT_TRUE(browser()->tab_strip_model()->empty());
  // browser(), the popup and the app window.
  EXPECT_EQ(3u, BrowserList::GetInstance()->size());
}

// Here the commands are enabled, so the result is true although no page opens and no action is
// recorded. A true result therefore means handled, not that something happened.
TEST_F(BrowserCommandControllerTest, WithoutActiveTabHandledAndNothingDone) {
  // The fixture's window has to start without tabs, or the commands would open their pages.
  ASSERT_EQ(TabStripModel::kNoTab,
            browser()->tab_strip_model()->active_index());
  for (int id : kVendorCommands)
    EXPECT_TRUE(chrome::ExecuteCommand(browser(), id));
  EXPECT_EQ(0, actions_.GetActionCount("ShowFeedback"));
  EXPECT_EQ(0, actions_.GetActionCount("ShowTarvelWebsite"));
  EXPECT_TRUE(browser()->tab_strip_model()->empty());
  EXPECT_EQ(1u, BrowserList::GetInstance()->size());
}

// Runs each command twice per disposition: the first run inserts the tab, the second finds it.
// NEW_WINDOW and NEW_BACKGROUND_TAB would give other results if they reached Navigate, so equal
// results show that the caller's disposition is ignored.
TEST_F(BrowserCommandControllerTest,
       OpenInASingletonTabWhateverTheDisposition) {
  struct Command {
    int id;
    const char* action;
    std::string url;
  } commands[] = {
      {IDC_ZUV_FEEDBACK, "ShowFeedback", FeedbackUrl()},
      {IDC_ZUV_WEBSITE, "ShowTarvelWebsite", WebsiteUrl()},
  };
  for (const Command& command : commands) {
    for (WindowOpenDisposition disposition :
         {WindowOpenDisposition::CURRENT_TAB,
          WindowOpenDisposition::NEW_BACKGROUND_TAB,
          WindowOpenDisposition::NEW_FOREGROUND_TAB,
          WindowOpenDisposition::NEW_WINDOW,
          WindowOpenDisposition::SINGLETON_TAB}) {
      SCOPED_TRACE(command.action +
                   std::to_string(static_cast<int>(disposition)));
      // Made anew each round, since a tab left by an earlier disposition would turn the first run
      // into a match.
      Browser* window = CreateBrowser(profile(), Browser::TYPE_NORMAL);
      // Another window showing the page does not count.
      AddTab(CreateBrowser(profile(), Browser::TYPE_NORMAL), GURL(command.url));
      // Creating the other window made that one active, so this one has to be activated again for
      // the last-active check at the end of the round.
      window->window()->Activate();
      AddTab(window, GURL("https://a.test/"));
      // Taken once both windows exist, so that a window opened by the command shows up as a
      // difference.
      const size_t windows = BrowserList::GetInstance()->size();
      // The counts of 1 and 2 expected below are per round.
      actions_.ResetCounts();

      // Not shown yet: a new foreground tab in this window.
      EXPECT_TRUE(window->command_controller()->ExecuteCommandWithDisposition(
          command.id, disposition));
      EXPECT_EQ(
          (std::vector<std::string>{"https://a.test/", "*" + command.url}),
          DescribeTabs(window));
      EXPECT_EQ(1, actions_.GetActionCount(command.action));

      // Shown: that tab is selected again, and the action recorded again.
      window->tab_strip_model()->ActivateTabAt(0);
      EXPECT_TRUE(window->command_controller()->ExecuteCommandWithDisposition(
          command.id, disposition));
      EXPECT_EQ(
          (std::vector<std::string>{"https://a.test/", "*" + command.url}),
          DescribeTabs(window));
      EXPECT_EQ(2, actions_.GetActionCount(command.action));
      EXPECT_EQ(windows, BrowserList::GetInstance()->size());
      // The other window, which shows the same page, must not have been brought forward.
      EXPECT_EQ(window, BrowserList::GetInstance()->GetLastActive());
    }
  }
}

// The address is built when the command runs, so changing the identity between two commands
// changes the address. The singleton match includes the query, and the second command therefore
// opens another tab instead of selecting the first.
TEST_F(BrowserCommandControllerTest, FeedbackCarriesTheCurrentIdentity) {
  AddTab(browser(), GURL("https://a.test/"));
  ToolService::GetInstance()->SetGuidForTesting("");
  const std::string empty_identity = FeedbackUrl();
  ASSERT_NE(std::string::npos, empty_identity.find("onlyKey=&version="));
  EXPECT_TRUE(chrome::ExecuteCommand(browser(), IDC_ZUV_FEEDBACK));

  ToolService::GetInstance()->SetGuidForTesting("FEEDFACE");
  const std::string later = FeedbackUrl();
  // Looks at the address text itself; the tab comparison below has FeedbackUrl() as its expected
  // value and cannot show where the identity goes.
  ASSERT_NE(std::string::npos, later.find("onlyKey=FEEDFACE&version="));
  EXPECT_TRUE(chrome::ExecuteCommand(browser(), IDC_ZUV_FEEDBACK));
  EXPECT_EQ((std::vector<std::string>{"https://a.test/", empty_identity,
                                      "*" + later}),
            DescribeTabs(browser()));
  EXPECT_EQ(2, actions_.GetActionCount("ShowFeedback"));
}

// Unlike the vendor commands, this one is enabled in popup and app windows too.
TEST_F(BrowserCommandControllerTest, IncognitoWindowCommand) {
  // A guest session has no incognito window.
  for (const Window& window : AllWindows()) {
    SCOPED_TRACE(window.name);
    EXPECT_EQ(
        std::string(window.name) != "guest",
        chrome::IsCommandEnabled(window.browser, IDC_NEW_INCOGNITO_WINDOW));
  }
  // Without an active tab the command would report success and open nothing.
  AddTab(browser(), GURL("https://a.test/"));
  EXPECT_TRUE(chrome::ExecuteCommand(browser(), IDC_NEW_INCOGNITO_WINDOW));
  // Relies on the new window becoming the active one when it is shown.
  Browser* opened = BrowserList::GetInstance()->GetLastActive();
  // Passing false looks the profile up without creating it. AllWindows has already made it, so the
  // command must reuse that one rather than add a second.
  EXPECT_EQ(profile()->GetPrimaryOTRProfile(false), opened->profile());
  EXPECT_EQ(std::vector<std::string>{"*chrome://newtab/"},
            DescribeTabs(opened));
}

}  // namespace
