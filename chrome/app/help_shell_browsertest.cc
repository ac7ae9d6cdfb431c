// The help, internal-page and cast-help commands of the shell, driven as a
// user would.
#include <string>

#include "base/files/file_util.h"
#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"

namespace {

using HelpShellTest = LauncherTest;

constexpr char kFeedbackTail[] =
    "&version=125.0.6422.142&comSystem=MacOS&coreVer=10.15&comBit=1";

// Writes a configuration with a known guid before the browser starts, so that the tests can
// compare whole feedback addresses.
class HelpShellWithIdentityTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    ASSERT_TRUE(base::CreateDirectory(user_data_dir_));
    // The raw string leaves the backslash for the JSON parser, so the guid read back is a"<b>&c d,
    // made of characters that a query cannot carry as they are.
    ASSERT_TRUE(base::WriteFile(
        config_path(),
        R"({"guid": "a\"<b>&c d", "needUploadInstallInfo": false})"));
  }

  // The same guid percent-encoded: the quote becomes %22, the angle brackets %3C and %3E, the
  // ampersand %26 and the space %20. A bare ampersand would end the onlyKey parameter after the
  // bracket.
  static std::string Feedback() {
    return std::string(
               "https://www.vexo-browser.example/help/?token=&onlyKey="
               "a%22%3Cb%3E%26c%20d") +
           kFeedbackTail;
  }
};

TEST_F(HelpShellTest, HelpListsTheCommandsWithoutArgument) {
  const RunResult run = Run({UserDataDirSwitch(), "--", "help"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  for (const char* line :
       {"  help [SOURCE]", "  page HOST", "  cast-help", "  quit"}) {
    EXPECT_NE(std::string::npos, run.out.find(line)) << line << run.out;
  }
}

TEST_F(HelpShellWithIdentityTest, HelpSourcesOpenTheirPagesOnce) {
  const RunResult run = Run({UserDataDirSwitch(), "--", "help 1", "help 1",
                             "help 0", "help 4", "help 3", "help 9"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // Tab 1 is the start-up page. Source 1 opens tab 2 and then finds it again, 0 and 4 open tabs 3
  // and 4, and 3 returns to tab 2 because it shares the feedback address. Source 9 opens nothing,
  // so the last line repeats the active tab.
  const std::string expected =
      "Active tab 2 of 2: " + Feedback() + "\n" +
      "Active tab 2 of 2: " + Feedback() + "\n" +
      "Active tab 3 of 3: https://support.platform.example/?p=help&ctx=keyboard"
      "\n"
      "Active tab 4 of 4: https://support.platform.example/?p=usb_overview\n"
      "Active tab 2 of 4: " +
      Feedback() + "\n" + "Active tab 2 of 4: " + Feedback() + "\n";
  EXPECT_NE(std::string::npos, run.out.find(expected)) << run.out;
  // An unhandled number is only reported on standard error; the run goes on and still exits with
  // 0.
  EXPECT_NE(std::string::npos, run.err.find("Unhandled help source 9\n"))
      << run.err;
}

TEST_F(HelpShellWithIdentityTest, PageShowsItsEscapedFeedbackKey) {
  const RunResult run = Run({UserDataDirSwitch(), "--", "page bookmarks"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // One pattern spans the tab line, the heading and the first two entries, so nothing may be
  // printed between them. The encoded key adds no bare quote to the quoted value.
  EXPECT_NE(std::string::npos,
            run.out.find("Active tab 2 of 2: chrome://bookmarks/\n"
                         "Data source \"bookmarks\":\n"
                         "  ZuvHelpCenterUrl: \"" +
                         Feedback() + "\"\n  searchPrompt: "))
      << run.out;
}

TEST_F(HelpShellWithIdentityTest, CastHelpOpensATabAtEveryPress) {
  const RunResult run =
      Run({UserDataDirSwitch(), "--", "cast-help", "cast-help"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // Unlike the help command, cast-help does not look for an open tab: the same address ends up in
  // tabs 2 and 3.
  EXPECT_NE(std::string::npos,
            run.out.find("Active tab 2 of 2: " + Feedback() +
                         "\nActive tab 3 of 3: " + Feedback() + "\n"))
      << run.out;
}

TEST_F(HelpShellTest, BadArgumentsStopTheRun) {
  // "help -1" is an error that stops the run, unlike "help 9" above. "bookmarks/x" fails although
  // "bookmarks" is a page, because the argument must be a host alone.
  const struct {
    const char* command;
    const char* error;
  } kCases[] = {
      {"help x",
       "vexo: help: SOURCE is a help source number (0 to 4), not "
       "\"x\"\n"},
      {"help -1",
       "vexo: help: SOURCE is a help source number (0 to 4), not "
       "\"-1\"\n"},
      {"page nothing", "vexo: page: no internal page \"nothing\"\n"},
      {"page bookmarks/x", "vexo: page: no internal page \"bookmarks/x\"\n"},
      {"page", "vexo: page: missing argument HOST\n"},
      {"cast-help now", "vexo: cast-help: takes no argument\n"},
  };
  for (const auto& c : kCases)
    ExpectCommandFails(c.command, c.error);
}

}  // namespace
