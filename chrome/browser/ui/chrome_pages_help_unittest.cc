// The help command through each of its entry points, and the cast dialog's
// help icon.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/logging.h"
#include "base/test/metrics/user_action_tester.h"
#include "base/test/scoped_log_capture.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/app_controller_mac.h"
#include "chrome/browser/device_notifications/device_status_icon_renderer.h"
#include "chrome/browser/hid/hid_status_icon.h"
#include "chrome/browser/lifetime/application_lifetime.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/media_router/cast_dialog_no_sinks_view.h"
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"
#include "chrome/browser/ui/webui/settings/about_handler.h"
#include "chrome/browser/usb/usb_status_icon.h"
#include "chrome/common/url_constants.h"
#include "chrome/test/base/browser_with_test_window_test.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "chrome/test/base/testing_profile_manager.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller_factory.h"
#include "gtest/gtest.h"
#include "ui/views/controls/button/button.h"
#include "url/gurl.h"

namespace {

constexpr char kHelpAction[] = "ShowHelpTab";

// A browser process whose last used profile has one window, and a vendor
// identity.
class HelpTest : public testing::Test {
 public:
  HelpTest() {
    auto manager = std::make_unique<TestingProfileManager>(
        browser_process_.user_data_dir());
    profile_manager_ = manager.get();
    browser_process_.SetProfileManager(std::move(manager));
    profile_ = profile_manager_->CreateTestingProfile("Default");
    ToolService::GetInstance()->SetGuidForTesting("0123ABCD");
    browser_ = BrowserWithTestWindowTest::CreateBrowser(profile_,
                                                        Browser::TYPE_NORMAL);
    BrowserWithTestWindowTest::AddTab(browser_, GURL("https://start.test/"));
  }
  ~HelpTest() override { chrome::CloseAllBrowsers(); }

  static std::string Feedback() { return zuv::GetProblemFeedBackUrl(); }

  // The settings page in a new tab of |browser|, as the browser builds it.
  content::WebUI* OpenSettings(Browser* browser) {
    content::WebContents* tab = BrowserWithTestWindowTest::AddTab(
        browser, GURL("chrome://settings/help"));
    EXPECT_TRUE(tab->GetWebUI());
    return tab->GetWebUI();
  }

  std::string ActiveURL(Browser* browser) const {
    return browser->tab_strip_model()->GetActiveWebContents()->GetURL().spec();
  }

  base::ShadowingAtExitManager at_exit_;
  TestingBrowserProcess browser_process_;
  TestingProfileManager* profile_manager_ = nullptr;
  TestingProfile* profile_ = nullptr;
  Browser* browser_ = nullptr;
  content::ScopedWebUIControllerFactoryRegistration pages_{
      ChromeWebUIControllerFactory::GetInstance()};
  content::WebUI* settings_ = nullptr;
  base::UserActionTester actions_;
};

// Each entry point twice: its address opens in a new tab unless a tab shows
// it already, which is then selected; each use records the action once.
TEST_F(HelpTest, EachEntryPointShowsItsAddressInASingletonTab) {
  struct EntryPoint {
    const char* name;
    void (*use)(HelpTest* test);
    std::string address;
    bool opens_tab;  // At its first use.
  } entry_points[] = {
      {"command 40019",
       [](HelpTest* t) {
         EXPECT_TRUE(
             chrome::ExecuteCommand(t->browser_, IDC_HELP_PAGE_VIA_KEYBOARD));
       },
       chrome::kChromeHelpViaKeyboardURL, true},
      {"command 40020",
       [](HelpTest* t) {
         EXPECT_TRUE(
             chrome::ExecuteCommand(t->browser_, IDC_HELP_PAGE_VIA_MENU));
       },
       Feedback(), true},
      {"application's Help menu",
       [](HelpTest* t) {
         EXPECT_TRUE(AppController().ExecuteCommand(IDC_HELP_PAGE_VIA_MENU,
                                                    t->profile_));
       },
       Feedback(), false},
      {"HID tray icon",
       [](HelpTest*) { HidStatusIcon().renderer()->ShowHelpCenterUrl(); },
       Feedback(), false},
      {"About's help button",
       [](HelpTest* t) {
         EXPECT_TRUE(t->settings_->ProcessWebUIMessage("openHelpPage",
                                                       base::Value::List()));
       },
       Feedback(), false},
      {"USB tray icon",
       [](HelpTest*) { UsbStatusIcon().renderer()->ShowHelpCenterUrl(); },
       chrome::kChooserUsbOverviewURL, true},
  };
  settings_ = OpenSettings(browser_);
  TabStripModel* tabs = browser_->tab_strip_model();
  for (const EntryPoint& entry : entry_points) {
    SCOPED_TRACE(entry.name);
    int help_tab = -1;
    for (int use = 1; use <= 2; ++use) {
      SCOPED_TRACE(use);
      // Another tab is active before each use.
      BrowserWithTestWindowTest::AddTab(browser_, GURL("https://other.test/"));
      const int count_before = tabs->count();
      actions_.ResetCounts();
      entry.use(this);
      EXPECT_EQ(1, actions_.GetActionCount(kHelpAction));
      EXPECT_EQ(entry.address, ActiveURL(browser_));
      EXPECT_EQ(count_before + (use == 1 && entry.opens_tab ? 1 : 0),
                tabs->count());
      if (use == 1)
        help_tab = tabs->active_index();
      EXPECT_EQ(help_tab, tabs->active_index());
      EXPECT_EQ(1u, BrowserList::GetInstance()->size());
    }
  }
}

// The two help commands are enabled with About: in windows with a tab strip.
TEST_F(HelpTest, HelpCommandsAreEnabledWithAbout) {
  const struct {
    Browser::Type type;
    bool enabled;
  } windows[] = {
      {Browser::TYPE_NORMAL, true},
      {Browser::TYPE_POPUP, false},
      {Browser::TYPE_APP, false},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.type);
    Browser* window =
        BrowserWithTestWindowTest::CreateBrowser(profile_, w.type);
    BrowserWithTestWindowTest::AddTab(window, GURL("https://a.test/"));
    for (int id : {IDC_HELP_PAGE_VIA_KEYBOARD, IDC_HELP_PAGE_VIA_MENU}) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(chrome::SupportsCommand(window, id));
      EXPECT_EQ(w.enabled, chrome::IsCommandEnabled(window, id));
      EXPECT_EQ(chrome::IsCommandEnabled(window, IDC_ABOUT),
                chrome::IsCommandEnabled(window, id));
      EXPECT_EQ(w.enabled, chrome::ExecuteCommand(window, id));
    }
    EXPECT_EQ(w.enabled ? 2 : 0, actions_.GetActionCount(kHelpAction));
    actions_.ResetCounts();
  }
}

// The help for a profile without a window opens one of that profile.
TEST_F(HelpTest, HelpForAProfileWithoutWindowOpensOne) {
  TestingProfile* other = profile_manager_->CreateTestingProfile("Profile 1");
  chrome::ShowHelpForProfile(other, chrome::HELP_SOURCE_WEBHID);
  Browser* opened = chrome::FindTabbedBrowser(other, false);
  ASSERT_TRUE(opened);
  EXPECT_NE(browser_, opened);
  EXPECT_TRUE(opened->window()->IsVisible());
  EXPECT_EQ(std::vector<std::string>{"*" + Feedback()}, DescribeTabs(opened));
  EXPECT_EQ(1, actions_.GetActionCount(kHelpAction));
}

// The application's Help menu item: for a profile without a window, a new
// window of that profile shows the feedback page; with windows, the one
// active last does.
TEST_F(HelpTest, ApplicationHelpItemWithAndWithoutWindow) {
  TestingProfile* other = profile_manager_->CreateTestingProfile("Profile 1");
  EXPECT_TRUE(AppController().ExecuteCommand(IDC_HELP_PAGE_VIA_MENU, other));
  Browser* opened = chrome::FindTabbedBrowser(other, false);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->window()->IsVisible());
  EXPECT_EQ(std::vector<std::string>{"*" + Feedback()}, DescribeTabs(opened));
  EXPECT_EQ(1, actions_.GetActionCount(kHelpAction));
  EXPECT_EQ(std::vector<std::string>{"*https://start.test/"},
            DescribeTabs(browser_));

  Browser* second =
      BrowserWithTestWindowTest::CreateBrowser(profile_, Browser::TYPE_NORMAL);
  BrowserWithTestWindowTest::AddTab(second, GURL("https://second.test/"));
  browser_->window()->Activate();
  EXPECT_TRUE(AppController().ExecuteCommand(IDC_HELP_PAGE_VIA_MENU, profile_));
  EXPECT_EQ((std::vector<std::string>{"https://start.test/", "*" + Feedback()}),
            DescribeTabs(browser_));
  EXPECT_EQ(std::vector<std::string>{"*https://second.test/"},
            DescribeTabs(second));
  EXPECT_EQ(3u, BrowserList::GetInstance()->size());
  EXPECT_FALSE(AppController().ExecuteCommand(IDC_ABOUT, profile_));
}

// The tray icons' help goes to the last used profile, whose window was
// active last.
TEST_F(HelpTest, TrayIconsHelpTheLastUsedProfile) {
  TestingProfile* other = profile_manager_->CreateTestingProfile("Profile 1");
  Browser* other_window =
      BrowserWithTestWindowTest::CreateBrowser(other, Browser::TYPE_NORMAL);
  other_window->window()->Activate();
  UsbStatusIcon().renderer()->ShowHelpCenterUrl();
  EXPECT_EQ(std::vector<std::string>{"*" + std::string(
                                               chrome::kChooserUsbOverviewURL)},
            DescribeTabs(other_window));
  EXPECT_EQ(std::vector<std::string>{"*https://start.test/"},
            DescribeTabs(browser_));

  // An off-the-record window counts for its original profile.
  Browser* incognito = BrowserWithTestWindowTest::CreateBrowser(
      profile_->GetPrimaryOTRProfile(true), Browser::TYPE_NORMAL);
  incognito->window()->Activate();
  HidStatusIcon().renderer()->ShowHelpCenterUrl();
  EXPECT_EQ(Feedback(), ActiveURL(browser_));
  EXPECT_TRUE(incognito->tab_strip_model()->empty());
}

// About's help opens in the window that holds the settings tab, not in the
// window active last.
TEST_F(HelpTest, AboutHelpOpensInTheWindowOfTheSettingsTab) {
  Browser* second =
      BrowserWithTestWindowTest::CreateBrowser(profile_, Browser::TYPE_NORMAL);
  content::WebUI* settings = OpenSettings(second);
  browser_->window()->Activate();
  ASSERT_EQ(browser_, BrowserList::GetInstance()->GetLastActive());

  EXPECT_TRUE(
      settings->ProcessWebUIMessage("openHelpPage", base::Value::List()));
  EXPECT_EQ(
      (std::vector<std::string>{"chrome://settings/help", "*" + Feedback()}),
      DescribeTabs(second));
  EXPECT_EQ(std::vector<std::string>{"*https://start.test/"},
            DescribeTabs(browser_));
  EXPECT_EQ(1, actions_.GetActionCount(kHelpAction));
}

// A settings page held by no window gets the help in a window of its profile.
TEST_F(HelpTest, AboutHelpOfAPageOutsideAWindow) {
  content::WebUI page(profile_);
  page.AddMessageHandler(std::make_unique<settings::AboutHandler>(profile_));
  EXPECT_TRUE(page.ProcessWebUIMessage("openHelpPage", base::Value::List()));
  EXPECT_EQ((std::vector<std::string>{"https://start.test/", "*" + Feedback()}),
            DescribeTabs(browser_));
}

// A source without an address is reported and opens nothing, with a window
// or without.
TEST_F(HelpTest, UnknownHelpSourceIsReportedAndOpensNothing) {
  TestingProfile* windowless =
      profile_manager_->CreateTestingProfile("Profile 1");
  for (int value : {5, 1000, INT_MAX}) {
    SCOPED_TRACE(value);
    const auto source = static_cast<chrome::HelpSource>(value);
    base::test::ScopedLogCapture log;
    chrome::ShowHelp(browser_, source);
    chrome::ShowHelpForProfile(windowless, source);
    EXPECT_EQ((std::vector<std::string>(
                  2, "Unhandled help source " + std::to_string(value))),
              log.messages(logging::LOGGING_ERROR));
    EXPECT_EQ(std::vector<std::string>{"*https://start.test/"},
              DescribeTabs(browser_));
    EXPECT_EQ(1u, BrowserList::GetInstance()->size());
  }
}

// Every press opens one more foreground tab with the feedback page, also when
// one is open already.
TEST_F(HelpTest, CastHelpIconOpensAForegroundTabAtEveryPress) {
  chrome::ShowHelp(browser_, chrome::HELP_SOURCE_MENU);
  media_router::CastDialogNoSinksView dialog(profile_);
  EXPECT_EQ(nullptr, dialog.help_icon());
  dialog.SetHelpIconView();
  ASSERT_TRUE(dialog.help_icon());
  EXPECT_EQ(dialog.help_icon(), dialog.icon());

  actions_.ResetCounts();
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    BrowserWithTestWindowTest::AddTab(browser_, GURL("https://other.test/"));
    const int count_before = browser_->tab_strip_model()->count();
    dialog.help_icon()->NotifyClick();
    EXPECT_EQ(count_before + 1, browser_->tab_strip_model()->count());
    EXPECT_EQ(count_before, browser_->tab_strip_model()->active_index());
    const content::WebContents* tab =
        browser_->tab_strip_model()->GetActiveWebContents();
    EXPECT_EQ(Feedback(), tab->GetURL().spec());
    EXPECT_TRUE(ui::PageTransitionCoreTypeIs(tab->GetPageTransition(),
                                             ui::PAGE_TRANSITION_LINK));
  }
  // The icon is not the help command.
  EXPECT_EQ(0, actions_.GetActionCount(kHelpAction));

  // For a profile without a window, the press opens one.
  TestingProfile* other = profile_manager_->CreateTestingProfile("Profile 1");
  media_router::CastDialogNoSinksView other_dialog(other);
  other_dialog.SetHelpIconView();
  other_dialog.help_icon()->NotifyClick();
  Browser* opened = chrome::FindTabbedBrowser(other, false);
  ASSERT_TRUE(opened);
  EXPECT_EQ(std::vector<std::string>{"*" + Feedback()}, DescribeTabs(opened));
}

}  // namespace
