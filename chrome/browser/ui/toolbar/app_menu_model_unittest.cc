/*
 * Checks the main menu's items, their order, labels and enabled state, and what choosing one does
 * to the window's tabs. Describe and Tail flatten a built menu into lines of text, so a whole
 * layout is compared in one expectation. Each test opens a window, gives it a tab, builds a model
 * with Init() and reads or activates its items. Layout feature, managed state and interface
 * language have to be set before Init(), since the items and labels are fixed when the menu is
 * built.
 */
#include "chrome/browser/ui/toolbar/app_menu_model.h"

#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/metrics/user_action_tester.h"
#include "base/test/scoped_feature_list.h"
#include "base/util_vorq/tool_service.h"
#include "base/values.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/lifetime/application_lifetime.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/managed_ui.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/browser_with_test_window_test.h"
#include "chrome/test/base/testing_profile.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/ui_base_features.h"
#include "url/gurl.h"

namespace {

// One line per item: "-" for a separator, else the command id and label, a
// button row with its buttons in brackets, "(disabled)" for a disabled item.
std::vector<std::string> Describe(const ui::MenuModel& model) {
  std::vector<std::string> items;
  for (size_t i = 0; i < model.GetItemCount(); ++i) {
    if (model.GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR) {
      items.push_back("-");
      continue;
    }
    // For a button row this gives just the id and a space, as the expected "36004 Edit [36000 Cut
    // ...]" shows; the word "Edit" comes from the row's own label below.
    std::string item = std::to_string(model.GetCommandIdAt(i)) + " " +
                       base::UTF16ToUTF8(model.GetLabelAt(i));
    if (const ui::ButtonMenuItemModel* row = model.GetButtonMenuItemAt(i)) {
      item += base::UTF16ToUTF8(row->label()) + " [";
      for (size_t b = 0; b < row->GetItemCount(); ++b) {
        // The space goes before each button but the first, giving "[36000 Cut 36001 Copy 36003
        // Paste]".
        item += (b ? " " : "") + std::to_string(row->GetCommandIdAt(b)) + " " +
                base::UTF16ToUTF8(row->GetLabelAt(b));
      }
      item += "]";
    }
    if (!model.IsEnabledAt(i))
      item += " (disabled)";
    items.push_back(item);
  }
  return items;
}

// The items from More tools on.
std::vector<std::string> Tail(const ui::MenuModel& model) {
  std::vector<std::string> items = Describe(model);
  // The whole line has to match, so this needs English labels and an enabled item; "40249 More
  // tools (disabled)" would not be found.
  const auto more_tools =
      std::find(items.begin(), items.end(), "40249 More tools");
  // A failed expectation does not stop the function; the range is then empty and so is the result.
  EXPECT_NE(items.end(), more_tools);
  return std::vector<std::string>(more_tools, items.end());
}

class AppMenuModelTest : public BrowserWithTestWindowTest {
 protected:
  // The destructor's body runs before members and base class are destroyed, so windows still open
  // are closed while their profiles exist.
  ~AppMenuModelTest() override { chrome::CloseAllBrowsers(); }

  // Runs the exit callbacks registered during a test when the fixture goes away instead of at
  // process exit. Being declared before |guest_|, it is destroyed after it.
  base::ShadowingAtExitManager at_exit_;
  TestingProfile guest_{profile()->GetPath().Append("Guest Profile"),
                        TestingProfile::Kind::kGuest};
};

TEST_F(AppMenuModelTest, TailInBothLayoutsForEveryProfileKind) {
  const std::vector<std::string> refresh_tail = {
      "40249 More tools",   "-",
      "40018 About Vexo",   "20001 Feedback",
      "20002 Vexo website", "40015 Settings"};
  const std::vector<std::string> earlier_tail = {
      "40249 More tools",
      "-",
      "36004 Edit [36000 Cut 36001 Copy 36003 Paste]",
      "-",
      "40015 Settings",
      "40018 About Vexo",
      "20001 Feedback",
      "20002 Vexo website"};
  const std::vector<std::string> managed = {
      "-", "40255 Managed by your organization"};
  // |profile| is what the window opens on, |original| the profile whose preferences are set below.
  // They differ for incognito and guest, which open on an off-the-record profile.
  struct Window {
    const char* name;
    Profile* profile;
    TestingProfile* original;
  } windows[] = {
      {"regular", profile(), profile()},
      {"incognito", profile()->GetPrimaryOTRProfile(true), profile()},
      {"guest", guest_.GetPrimaryOTRProfile(true), &guest_},
  };
  // A policy-managed preference makes the browser managed, for good.
  for (bool is_managed : {false, true}) {
    // The unmanaged rounds have to come first, as the managed preference set below is not removed
    // between rounds. In all, 2 managed states, 2 layouts and 3 windows make 12 menus.
    for (bool refresh : {true, false}) {
      // Lives for one round of this loop, so the feature is put back before the next layout is
      // set.
      base::test::ScopedFeatureList features;
      if (refresh)
        features.InitAndEnableFeature(features::kChromeRefresh2023);
      else
        features.InitAndDisableFeature(features::kChromeRefresh2023);
      for (const Window& window : windows) {
        SCOPED_TRACE(std::string(window.name) + (refresh ? " refresh" : "") +
                     (is_managed ? " managed" : ""));
        if (is_managed) {
          window.original->GetTestingPrefService()->SetManagedPref(
              prefs::kHomePage, base::Value("https://policy.test/"));
        }
        // Checks the setup itself, so that a wrong managed state is not mistaken for a wrong menu.
        EXPECT_EQ(is_managed, chrome::ShouldDisplayManagedUi(window.profile));
        Browser* browser = CreateBrowser(window.profile, Browser::TYPE_NORMAL);
        AddTab(browser, GURL("https://a.test/"));
        AppMenuModel model(browser);
        model.Init();
        std::vector<std::string> expected =
            refresh ? refresh_tail : earlier_tail;
        // The managed entry follows whichever tail is expected, because Build() adds it last in
        // both layouts.
        if (is_managed)
          expected.insert(expected.end(), managed.begin(), managed.end());
        EXPECT_EQ(expected, Tail(model));
        browser->window()->Close();
      }
    }
  }
}

TEST_F(AppMenuModelTest, ItemsFollowTheControllerInWindowsWithoutTabStrip) {
  for (Browser::Type type : {Browser::TYPE_POPUP, Browser::TYPE_APP}) {
    Browser* browser = CreateBrowser(profile(), type);
    AddTab(browser, GURL("https://a.test/"));
    AppMenuModel model(browser);
    model.Init();
    std::vector<std::string> tail = Tail(model);
    // More tools stays enabled since IsCommandIdEnabled() answers true for submenus without asking
    // the controller. Settings comes last and there is no Edit row: with no feature set here, the
    // refresh layout is expected.
    EXPECT_EQ((std::vector<std::string>{
                  "40249 More tools", "-", "40018 About Vexo (disabled)",
                  "20001 Feedback (disabled)", "20002 Vexo website (disabled)",
                  "40015 Settings (disabled)"}),
              tail);
    // Choosing a disabled item does nothing.
    base::UserActionTester actions;
    // Calls the model directly, past the enabled state a menu would show, so the refusal has to
    // come from the command itself.
    model.ExecuteCommand(IDC_ZUV_FEEDBACK, 0);
    EXPECT_EQ(0, actions.GetActionCount("ShowFeedback"));
    EXPECT_EQ(std::vector<std::string>{"*https://a.test/"},
              DescribeTabs(browser));
  }
}

TEST_F(AppMenuModelTest, ChoosingAVendorItemOpensItsPage) {
  // The id is set before the first vendor URL is asked for.
  ToolService::GetInstance()->SetGuidForTesting("ABC");
  AddTab(browser(), GURL("https://a.test/"));
  AppMenuModel model(browser());
  model.Init();
  base::UserActionTester actions;
  // The website is chosen before the feedback page, the reverse of their menu order, and the tabs
  // expected below follow the order of choice.
  model.ActivatedAt(*model.GetIndexOfCommandId(IDC_ZUV_WEBSITE));
  model.ActivatedAt(*model.GetIndexOfCommandId(IDC_ZUV_FEEDBACK));
  // Actions are counted by exact name, so the spelling here has to be that of the recorded action.
  EXPECT_EQ(1, actions.GetActionCount("ShowTarvelWebsite"));
  EXPECT_EQ(1, actions.GetActionCount("ShowFeedback"));
  // Passing the addresses through GURL puts them in the normalized form in which a tab reports its
  // URL.
  EXPECT_EQ((std::vector<std::string>{
                "https://a.test/", GURL(zuv::GetWebBaseURL()).spec(),
                "*" + GURL(zuv::GetProblemFeedBackUrl()).spec()}),
            DescribeTabs(browser()));
}

TEST_F(AppMenuModelTest, LabelsComeFromTheInterfaceLanguage) {
  // The language has to change before Init(), which looks up the labels.
  ui::ResourceBundle::InitSharedInstanceWithLocale("zh-CN");
  AppMenuModel model(browser());
  model.Init();
  const size_t about = *model.GetIndexOfCommandId(IDC_ABOUT);
  // Feedback and Website directly follow About in both layouts, so the offsets 1 and 2 hold
  // whichever one is in use.
  EXPECT_EQ(u"关于 Vexo", model.GetLabelAt(about));
  EXPECT_EQ(u"问题反馈", model.GetLabelAt(about + 1));
  EXPECT_EQ(u"Vexo 官网", model.GetLabelAt(about + 2));
  // The bundle is shared by the whole process; tests that look for "40249 More tools" need English
  // back.
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
}

TEST_F(AppMenuModelTest, ExtensionsSubmenuOpensTheStore) {
  struct Case {
    const char* locale;
    std::vector<std::string> items;
  } cases[] = {
      {"en-US", {"40268 Manage Extensions", "40269 Visit the Extension Store"}},
      {"zh-CN", {"40268 管理扩展程序", "40269 访问扩展商店"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    ui::ResourceBundle::InitSharedInstanceWithLocale(c.locale);
    // Closing index 0 returns false once the strip is empty, which ends the loop. The second
    // locale would otherwise start with the two tabs left by the first.
    while (browser()->tab_strip_model()->CloseWebContentsAt(0)) {
    }
    AddTab(browser(), GURL("https://a.test/"));
    AppMenuModel model(browser());
    model.Init();
    const std::optional<size_t> index =
        model.GetIndexOfCommandId(IDC_EXTENSIONS_SUBMENU);
    // Stops the test here, before |index| is dereferenced.
    ASSERT_TRUE(index);
    ui::MenuModel* submenu = model.GetSubmenuModelAt(*index);
    ASSERT_TRUE(submenu);
    EXPECT_EQ(c.items, Describe(*submenu));

    // The store item opens string 1988 as it is, in a new tab here.
    submenu->ActivatedAt(1);
    // Both locales expect the same store address, though their labels differ.
    EXPECT_EQ(
        (std::vector<std::string>{
            "https://a.test/", "*https://www.vexo-browser.example/webstore/"}),
        DescribeTabs(browser()));
  }
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");

  // Not from a window without a tab strip.
  Browser* popup = CreateBrowser(profile(), Browser::TYPE_POPUP);
  AddTab(popup, GURL("https://a.test/"));
  AppMenuModel model(popup);
  model.Init();
  ui::MenuModel* submenu = model.GetSubmenuModelAt(
      *model.GetIndexOfCommandId(IDC_EXTENSIONS_SUBMENU));
  // The submenu can still be opened from the main menu, so the disabled state shows on its items.
  EXPECT_EQ(
      (std::vector<std::string>{"40268 Manage Extensions (disabled)",
                                "40269 Visit the Extension Store (disabled)"}),
      Describe(*submenu));
  model.ExecuteCommand(IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE, 0);
  EXPECT_EQ(std::vector<std::string>{"*https://a.test/"}, DescribeTabs(popup));
}

}  // namespace
