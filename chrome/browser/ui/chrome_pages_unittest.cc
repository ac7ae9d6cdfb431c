/*
 * Checks which tab ShowWebStore() opens or reuses, and that the address it opens is string 1988 of
 * the loaded locale. The fixture rebuilds the tab strip, runs the command and returns the strip as
 * text in which a leading "*" marks the active tab, so one comparison covers the whole window.
 * Tests that switch the process-wide resource bundle depend on en-US being loaded again
 * afterwards. A last test without a browser compares the address across the locales.
 */
#include "chrome/browser/ui/chrome_pages.h"

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/test/scoped_path_override.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/browser_with_test_window_test.h"
#include "gtest/gtest.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/ui_base_paths.h"
#include "url/gurl.h"

namespace chrome {
namespace {

// Written in canonical form (lower-case host, no default port, a path), so it can be compared both
// with the raw string and with a tab's address.
constexpr char kStore[] = "https://www.vexo-browser.example/webstore/";

class ShowWebStoreTest : public BrowserWithTestWindowTest {
 protected:
  // The bundle outlives the fixture, so strings from zh-CN or from an edited locale file would
  // otherwise leak into the next test. A path override local to a test body has ended by now, so
  // the shipped file is read.
  ~ShowWebStoreTest() override {
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  }

  // Replaces the window's tabs by |tabs|, the last one active, then runs the
  // command.
  std::vector<std::string> RunWithTabs(
      const std::vector<const char*>& tabs,
      std::string_view source = "ext_app_menu") {
    TabStripModel* model = browser()->tab_strip_model();
    while (model->CloseWebContentsAt(0)) {
    }
    for (const char* url : tabs)
      AddTab(browser(), GURL(url));
    ShowWebStore(browser(), source);
    return DescribeTabs(browser());
  }
};

using Tabs = std::vector<std::string>;

TEST_F(ShowWebStoreTest, OpensString1988AsItIs) {
  for (const char* locale : {"en-US", "zh-CN"}) {
    SCOPED_TRACE(locale);
    // The return value names the locale really loaded; a fallback to another one would end the
    // test here.
    ASSERT_EQ(locale, ui::ResourceBundle::InitSharedInstanceWithLocale(locale));
    ASSERT_EQ(kStore, l10n_util::GetStringUTF8(1988));
    ShowWebStore(browser(), "ext_app_menu");
    // No source, locale or other query added; a second run reuses the tab.
    EXPECT_EQ(Tabs({std::string("*") + kStore}), DescribeTabs(browser()));
  }
}

TEST_F(ShowWebStoreTest, TabOnTheStoresSiteIsReusedAndNavigated) {
  // These differ from the store's address in path, query, fragment, host case or an explicit 443,
  // the https default. Scheme, host and effective port stay the same, so the first tab is
  // navigated and activated although the second was active.
  for (const char* shown : {
           "https://www.vexo-browser.example/webstore/",
           "https://www.vexo-browser.example/other/path?x=1#frag",
           "https://www.vexo-browser.example/webstore/?hl=en-US",
           "https://WWW.vexo-browser.example:443/",
       }) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(Tabs({std::string("*") + kStore, "https://a.test/"}),
              RunWithTabs({shown, "https://a.test/"}));
  }
}

TEST_F(ShowWebStoreTest, NewTabPageOrBlankIsReplaced) {
  for (const char* shown :
       {"chrome://newtab/", "chrome://new-tab-page/",
        "chrome://new-tab-page/?page=baidu", "about:blank"}) {
    SCOPED_TRACE(shown);
    // The count stays at two: the active blank tab itself becomes the store tab.
    EXPECT_EQ(Tabs({"https://a.test/", std::string("*") + kStore}),
              RunWithTabs({"https://a.test/", shown}));
  }
}

TEST_F(ShowWebStoreTest, OpenStoreTabWinsOverTheNewTabPage) {
  EXPECT_EQ(
      Tabs({std::string("*") + kStore, "chrome://newtab/"}),
      RunWithTabs({"https://www.vexo-browser.example/x", "chrome://newtab/"}));
}

TEST_F(ShowWebStoreTest, OtherwiseANewTab) {
  for (const char* shown : {
           "https://a.test/",
           "chrome://settings/",
           // Another scheme, port or host is not the store's site.
           "http://www.vexo-browser.example/webstore/",
           "https://www.vexo-browser.example:8443/webstore/",
           "https://store.vexo-browser.example/webstore/",
       }) {
    SCOPED_TRACE(shown);
    // The new tab goes after the existing one and becomes active.
    EXPECT_EQ(Tabs({shown, std::string("*") + kStore}), RunWithTabs({shown}));
  }
  // A window without tabs gets its first.
  EXPECT_EQ(Tabs({std::string("*") + kStore}), RunWithTabs({}));
}

TEST_F(ShowWebStoreTest, SourceTextMakesNoDifference) {
  // The last text would add a query parameter and a fragment if it were pasted into the address.
  for (std::string_view source :
       {"", "ext_app_menu", "ext_sidebar", "x&utm_source=y#z"}) {
    SCOPED_TRACE(source);
    EXPECT_EQ(Tabs({"https://a.test/", std::string("*") + kStore}),
              RunWithTabs({"https://a.test/"}, source));
  }
}

// A translation that is no address opens nothing.
TEST_F(ShowWebStoreTest, BrokenTranslationOpensNothing) {
  // The path must be taken before DIR_LOCALES is overridden below, as it would then point into the
  // temporary directory.
  base::FilePath shipped = ui::ResourceBundle::GetLocaleFilePath("en-US");
  std::string text;
  ASSERT_TRUE(base::ReadFileToString(shipped, &text));
  // The newlines on both sides make this match a whole line, so an entry such as 11988 cannot be
  // hit.
  const std::string line = std::string("\n1988 ") + kStore + "\n";
  const size_t at = text.find(line);
  ASSERT_NE(std::string::npos, at);
  // Without a scheme the text does not parse as a valid GURL.
  text.replace(at, line.size(), "\n1988 www.vexo-browser.example/webstore/\n");

  base::ScopedPathOverride locales(ui::DIR_LOCALES);
  ASSERT_TRUE(base::WriteFile(locales.path().Append("en-US.txt"), text));
  // Loads the edited file in place of the strings already in memory.
  ASSERT_EQ("en-US", ui::ResourceBundle::InitSharedInstanceWithLocale("en-US"));
  ASSERT_EQ("www.vexo-browser.example/webstore/",
            l10n_util::GetStringUTF8(1988));

  EXPECT_EQ(Tabs({"*https://a.test/"}), RunWithTabs({"https://a.test/"}));
  // Even a blank tab, which a valid address would replace, is left alone.
  EXPECT_EQ(Tabs({"*about:blank"}), RunWithTabs({"about:blank"}));
}

// Translators cannot move the store: every shipped locale holds the same
// https address on the vendor's web site.
TEST(WebStoreAddressTest, SameValidAddressInEveryLocale) {
  const std::vector<std::string>& locales = l10n_util::GetAvailableLocales();
  ASSERT_GE(locales.size(), 2u);
  const GURL site(zuv::kWebBaseURL);
  for (const std::string& locale : locales) {
    SCOPED_TRACE(locale);
    ASSERT_EQ(locale, ui::ResourceBundle::InitSharedInstanceWithLocale(locale));
    const std::string text = l10n_util::GetStringUTF8(1988);
    const GURL url(text);
    EXPECT_EQ(kStore, text);
    EXPECT_TRUE(url.is_valid());
    EXPECT_TRUE(url.SchemeIs("https"));
    EXPECT_EQ(site.host(), url.host());
    // Canonical as written, so what the page shows is what opens.
    EXPECT_EQ(text, url.spec());
  }
  // This test has no fixture whose destructor would restore the locale.
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
}

}  // namespace
}  // namespace chrome
