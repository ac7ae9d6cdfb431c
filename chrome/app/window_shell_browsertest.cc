// The window, tab, menu and command commands of the shell, and the
// interface-language and feature switches, driven as a user would.
#include <string>
#include <vector>

#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"

namespace {

using WindowShellTest = LauncherTest;

// The page in tab 1 of the first window, written as the shell prints it, with the final slash.
constexpr char kStartupPage[] = "https://start.vexo-browser.example/";
// The final slash matters: the feedback address is built by appending "help/?token=" to this.
constexpr char kWebsite[] = "https://www.vexo-browser.example/";

// The menu's lines from About on, as "menu" prints them in the refresh
// layout.
std::string MenuTail(const std::string& about,
                     const std::string& feedback,
                     const std::string& website,
                     const std::string& settings) {
  // The ids are fixed and only the labels change with the language. As one string, the four rows
  // must stand next to each other in this order.
  return "  40018 " + about + "\n  20001 " + feedback + "\n  20002 " + website +
         "\n  40015 " + settings + "\n";
}

// A language is matched without regard to case or to "_" against "-", so zh_cn gives the zh-CN
// labels. Anything else falls back to en-US, including a path that ends in the name of a real
// locale.
TEST_F(WindowShellTest, MenuLabelsFollowTheInterfaceLanguage) {
  struct Case {
    const char* lang;
    std::string tail;
  } cases[] = {
      {"--lang=en-US",
       MenuTail("About Vexo", "Feedback", "Vexo website", "Settings")},
      {"--lang=zh-CN", MenuTail("关于 Vexo", "问题反馈", "Vexo 官网", "设置")},
      {"--lang=zh_cn", MenuTail("关于 Vexo", "问题反馈", "Vexo 官网", "设置")},
      // Unknown or hostile: en-US.
      {"--lang=fr",
       MenuTail("About Vexo", "Feedback", "Vexo website", "Settings")},
      {"--lang=../x",
       MenuTail("About Vexo", "Feedback", "Vexo website", "Settings")},
      {"--lang=../../locales/zh-CN",
       MenuTail("About Vexo", "Feedback", "Vexo website", "Settings")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    const RunResult run = Run({UserDataDirSwitch(), c.lang, "--", "menu"});
    ASSERT_EQ(0, run.exit_code) << run.err;
    EXPECT_NE(std::string::npos, run.out.find(c.tail)) << run.out;
  }
}

TEST_F(WindowShellTest, EarlierMenuLayoutFromTheCommandLine) {
  // With ChromeRefresh2023 off, Settings comes before About instead of after Vexo website, which
  // is why MenuTail cannot be used here.
  const RunResult run =
      Run({UserDataDirSwitch(), "--disable-features=ChromeRefresh2023", "--",
           "menu"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("  ----\n"
                         "  36004 Edit: [36000 Cut] [36001 Copy] [36003 "
                         "Paste]\n"
                         "  ----\n"
                         "  40015 Settings\n"
                         "  40018 About Vexo\n"
                         "  20001 Feedback\n"
                         "  20002 Vexo website\n"))
      << run.out;
}

TEST_F(WindowShellTest, VendorCommandsOpenSingletonTabsAndRecordActions) {
  // One command is named in three ways or its neighbour by number: IDC_ZUV_WEBSITE and zuv_website
  // both run 20002, and 20001 is the feedback command. Going back to tab 1 in between makes the
  // second website command show whether it finds the open tab again.
  const RunResult run =
      Run({UserDataDirSwitch(), "--", "command IDC_ZUV_WEBSITE", "select-tab 1",
           "command zuv_website", "command 20001", "tabs", "actions"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  const std::string window = "window 1 (normal, Default)";
  // The first website command opens tab 2. The second only activates it, so the count stays at "2
  // of 2". Feedback has another address and opens tab 3. The match stops after "onlyKey=", leaving
  // the rest of that address unchecked.
  EXPECT_NE(std::string::npos,
            run.out.find("Ran 20002 \"Vexo website\"\n"
                         "Active " +
                         window + ", tab 2 of 2: " + kWebsite +
                         "\n"
                         "Active " +
                         window + ", tab 1 of 2: " + kStartupPage +
                         "\n"
                         "Ran 20002 \"Vexo website\"\n"
                         "Active " +
                         window + ", tab 2 of 2: " + kWebsite +
                         "\n"
                         "Ran 20001 \"Feedback\"\n"
                         "Active " +
                         window + ", tab 3 of 3: " + kWebsite +
                         "help/?token=&onlyKey="))
      << run.out;
  // Actions count runs and not tabs: the website is recorded twice although only one tab was
  // opened for it.
  EXPECT_NE(std::string::npos, run.out.find("User actions (3):\n"
                                            "  ShowTarvelWebsite\n"
                                            "  ShowTarvelWebsite\n"
                                            "  ShowFeedback\n"))
      << run.out;
}

// Follows the active window through a series of commands. The background tab leaves tab 1 of
// window 1 selected. Without a disposition, b.test replaces the new-tab page of window 2. Closing
// the only tab of window 3 closes that window, and window 2 becomes active again.
TEST_F(WindowShellTest, WindowsAndTabs) {
  const RunResult run =
      Run({UserDataDirSwitch(), "--", "open https://a.test/ new-background-tab",
           "new-window popup", "open https://b.test/", "new-window incognito",
           "fullscreen on", "close-tab 1", "tabs"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // Matching one long string checks the order of the messages too. In the listing, the star at the
  // margin marks the active window and the indented one the selected tab of each window.
  EXPECT_NE(std::string::npos,
            run.out.find(
                "Opened https://a.test/ in window 1 (normal, Default), tab 2\n"
                "Opened window 2 (popup, Default), tab 1 of 1: "
                "chrome://newtab/\n"
                "Opened https://b.test/ in window 2 (popup, Default), tab 1\n"
                "Opened window 3 (normal, Default, incognito), tab 1 of 1: "
                "chrome://newtab/\n"
                "Active window 3 (normal, Default, incognito, fullscreen), tab "
                "1 of 1: chrome://newtab/\n"
                "Closed window 3 (normal, Default, incognito, fullscreen) with "
                "its last tab\n"
                "Active window 2 (popup, Default), tab 1 of 1: "
                "https://b.test/\n"
                "Windows:\n"
                "  window 1 (normal, Default)\n"
                "    * 1 https://start.vexo-browser.example/\n"
                "      2 https://a.test/\n"
                "* window 2 (popup, Default)\n"
                "    * 1 https://b.test/\n"))
      << run.out;
}

TEST_F(WindowShellTest, AddressesAreShownWithoutControlCharacters) {
  const RunResult run =
      Run({UserDataDirSwitch()}, "open data:a\x1b[2Jb\ntabs\n");
  ASSERT_EQ(0, run.exit_code) << run.err;
  // As part of the opened address, the ESC is percent-escaped to %1B.
  EXPECT_NE(std::string::npos,
            run.out.find("Opened data:a%1B[2Jb in window 1 (normal, Default)"))
      << run.out;
  // The quoted title that follows the address has no percent-escape; there the ESC appears as
  // \x1B. Both forms keep the raw character off the terminal.
  EXPECT_NE(std::string::npos, run.out.find("* 1 data:a%1B[2Jb \"data:a\\x1B"))
      << run.out;
  EXPECT_EQ(std::string::npos, run.out.find('\x1b')) << run.out;
}

TEST_F(WindowShellTest, DisabledCommandIsNotRun) {
  // "new-window app" makes window 2 the active one, so the feedback command is tried there. Its id
  // is valid, but the command is disabled in an app window.
  const RunResult run = Run({UserDataDirSwitch(), "--", "new-window app",
                             "command 20001", "actions"});
  EXPECT_EQ(1, run.exit_code);
  EXPECT_NE(std::string::npos,
            run.err.find("command: 20001 \"Feedback\" is disabled in window 2 "
                         "(app, Default)"))
      << run.err;
  // No "Ran" line may appear, since the refusal comes before the command runs.
  EXPECT_EQ(std::string::npos, run.out.find("Ran ")) << run.out;
}

TEST_F(WindowShellTest, BadArguments) {
  // Some errors are given only in part, such as the end of a message. Only one tab is open and
  // tabs count from 1, so 2, 0 and -1 all miss; "1x" shows that the whole word must be a number.
  // 99999 is read as an id that the menu lacks, while 0 is not accepted as an id at all.
  struct Case {
    const char* command;
    const char* error;
  } cases[] = {
      {"command 99999", "command: 99999 is not in the menu of window 1"},
      {"command 0",
       "command: \"0\" is neither a command id nor a command name"},
      {"command IDC_NOPE", "neither a command id nor a command name"},
      {"new-window tabbed",
       "new-window: KIND is normal, popup, app, "
       "incognito or guest, not \"tabbed\""},
      {"open not-a-url", "open: \"not-a-url\" is not a valid address"},
      {"open https://a.test/ new-popup", "not \"new-popup\""},
      {"open https://a.test/ current-tab extra",
       "open: expected URL [DISPOSITION]"},
      {"select-tab 2", "has no tab \"2\""},
      {"select-tab 0", "has no tab \"0\""},
      {"close-tab -1", "has no tab \"-1\""},
      {"select-tab 1x", "has no tab \"1x\""},
      {"fullscreen yes", "fullscreen: expected on or off, not \"yes\""},
  };
  for (const Case& c : cases)
    ExpectCommandFails(c.command, c.error);
}

TEST_F(WindowShellTest, UnknownFeatureSwitchValuesAreHarmless) {
  // The lists hold an unknown name, empty entries and an empty value. The menu must still come out
  // in the refresh layout, as it does without the switches.
  const RunResult run =
      Run({UserDataDirSwitch(), "--enable-features=NoSuchFeature,,",
           "--disable-features=", "--", "menu"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find(
                MenuTail("About Vexo", "Feedback", "Vexo website", "Settings")))
      << run.out;
}

}  // namespace
