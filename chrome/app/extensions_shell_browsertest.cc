// The extensions and settings pages and the extension-store command, driven
// through the shell as a user would.
#include <string>

#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"

namespace {

using ExtensionsShellTest = LauncherTest;

constexpr char kStoreLine[] =
    "  zuvWebstoreUrl: \"https://www.vexo-browser.example/webstore/\"\n";

// Runs the browser once per language and looks up each page's strings from that page's heading
// onwards.
TEST_F(ExtensionsShellTest, PagesShowTheVendorStrings) {
  struct Case {
    const char* lang;
    const char* link_text;
    const char* section_name;
  } cases[] = {
      {"--lang=en-US",
       "  zuvOpenWebstore: \"Get more extensions from the Vexo "
       "store\"\n",
       "  zuvTab: \"Vexo features\"\n"},
      {"--lang=zh-CN",
       "  zuvOpenWebstore: \"从 Vexo 扩展商店获取更多扩展程序\"\n",
       "  zuvTab: \"Vexo 特色功能\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    // The script prints the extensions page before the settings page, and the searches below
    // depend on that order.
    const RunResult run = Run({UserDataDirSwitch(), c.lang, "--",
                               "page extensions", "page settings"});
    ASSERT_EQ(0, run.exit_code) << run.err;
    const size_t extensions = run.out.find("Data source \"extensions\":\n");
    const size_t settings = run.out.find("Data source \"settings\":\n");
    // Both headings must be found before their positions serve as starting points: a search that
    // starts at npos finds nothing, and every later check would fail with a misleading message.
    ASSERT_NE(std::string::npos, extensions) << run.out;
    ASSERT_NE(std::string::npos, settings) << run.out;
    // Each page shows the store address once.
    EXPECT_NE(std::string::npos, run.out.find(kStoreLine, extensions));
    // Starting at the settings heading keeps the extensions page's copy of the line from counting.
    EXPECT_NE(std::string::npos, run.out.find(kStoreLine, settings));
    EXPECT_NE(std::string::npos, run.out.find(c.link_text, extensions));
    EXPECT_NE(std::string::npos, run.out.find(c.section_name, settings));
    EXPECT_NE(std::string::npos, run.out.find("  inDevMode: false\n"));
    // The pattern stops after "onlyKey=" without a closing quote, so it accepts whatever key the
    // run puts there.
    EXPECT_NE(std::string::npos,
              run.out.find("  hostPermissionsLearnMoreLink: "
                           "\"https://www.vexo-browser.example/help/"
                           "?token=&onlyKey="));
  }
}

// The page's locale parameter names the language the page is shown in,
// whatever was asked for.
TEST_F(ExtensionsShellTest, LocaleParameterIsTheLoadedLanguage) {
  // "zh_cn" differs from the loaded name in case and separator and still has to give "zh-CN". "fr"
  // and the path-like "../x" have to fall back to English, and then the parameter says "en-US" and
  // not what was asked for.
  const struct {
    const char* lang;
    const char* title;
    const char* hl;
  } kCases[] = {
      {"--lang=zh-CN", "\"扩展程序\"", "zh-CN"},
      {"--lang=zh_cn", "\"扩展程序\"", "zh-CN"},
      {"--lang=fr", "\"Extensions\"", "en-US"},
      {"--lang=../x", "\"Extensions\"", "en-US"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lang);
    const RunResult run =
        Run({UserDataDirSwitch(), c.lang, "--", "page extensions"});
    ASSERT_EQ(0, run.exit_code) << run.err;
    EXPECT_NE(std::string::npos,
              run.out.find(std::string("  toolbarTitle: ") + c.title + "\n"))
        << run.out;
    // The closing quote and line end are part of the pattern, so the locale must match in full and
    // be the last thing in the address.
    EXPECT_NE(
        std::string::npos,
        run.out.find(std::string("utm_source=ext_sidebar&hl=") + c.hl + "\"\n"))
        << run.out;
  }
}

// Gives the same command once by number and once by name; both are reported as 40269. In between,
// the store's tab goes to another page of the same site, and a blank tab is opened in front of it,
// so the second command has to search beyond the active tab.
TEST_F(ExtensionsShellTest, StoreCommandReusesATabOnTheStoresSite) {
  const RunResult run =
      Run({UserDataDirSwitch(), "--lang=zh-CN", "--", "command 40269",
           "open https://www.vexo-browser.example/other?x=1",
           "open about:blank new-foreground-tab",
           "command IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE", "tabs"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The start-up page stays; the store opens beside it, and its tab is
  // found again under another path and query.
  EXPECT_NE(std::string::npos,
            run.out.find("Ran 40269 \"访问扩展商店\"\nActive window 1 (normal, "
                         "Default), tab 2 of 2: "
                         "https://www.vexo-browser.example/webstore/\n"))
      << run.out;
  // The count is three because of the blank tab. A command that opened a new tab instead of
  // reusing one would report four.
  EXPECT_NE(std::string::npos,
            run.out.find("Ran 40269 \"访问扩展商店\"\nActive window 1 (normal, "
                         "Default), tab 2 of 3: "
                         "https://www.vexo-browser.example/webstore/\n"))
      << run.out;
  // The reused tab is active again and back at the store's own address, no longer at "/other?x=1",
  // while the blank tab stays behind it.
  EXPECT_NE(std::string::npos,
            run.out.find("    * 2 https://www.vexo-browser.example/webstore/\n"
                         "      3 about:blank\n"))
      << run.out;
}

}  // namespace
