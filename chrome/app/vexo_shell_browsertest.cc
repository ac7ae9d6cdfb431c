// The launcher and its shell, driven as a user would.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "base/values.h"
#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

using VexoShellTest = LauncherTest;

// Accepts exactly 32 hex digits in either case, with no dashes or braces. The lambda takes
// unsigned char because std::isxdigit has undefined behaviour for negative values, which a plain
// char can hold.
bool IsIdentity(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isxdigit(c); });
}

// Covers a first start in an empty place and then a second one on the same directory, to separate
// what is created once from what is kept.
TEST_F(VexoShellTest, FirstRunOpensVendorPageAndLeavesStateFile) {
  const RunResult run =
      Run({UserDataDirSwitch(), "--", "pages", "prefs", "state", "quit"});
  ASSERT_EQ(0, run.exit_code) << run.err;

  const std::string default_dir = user_data_dir_.Append("Default").value();
  // GURL writes the address in its canonical form, for example with a "/" after a bare host, and
  // the shell is expected to print that form. The homepage below is compared with the raw constant
  // instead.
  const std::string startup_page = GURL(zuv::ZuvDefaultStartupUrl).spec();
  EXPECT_NE(
      std::string::npos,
      run.out.find("Start-up profile: Default (" + default_dir +
                   ", new)\nStart-up pages:\n  open " + startup_page + "\n"))
      << run.out;
  // The same list under another heading: this one is the answer to "pages", the one above is
  // printed at start-up.
  EXPECT_NE(
      std::string::npos,
      run.out.find("Start-up pages of Default:\n  open " + startup_page + "\n"))
      << run.out;
  // The ending tells where a value comes from: "(user)" was written to the profile, "(default)" is
  // only the registered default. Of these lines, only the apps shortcut is expected to be left at
  // its default.
  const std::vector<std::string> pref_lines = {
      "  session.restore_on_startup = 4 (user)\n",
      "  session.startup_urls = [\"" + startup_page + "\"] (user)\n",
      "  homepage = \"" + std::string(zuv::ZuvDefaultHomepageUrl) +
          "\" (user)\n",
      "  homepage_is_newtabpage = false (user)\n",
      "  browser.show_home_button = true (user)\n",
      "  bookmark_bar.show_on_all_tabs = true (user)\n",
      "  bookmark_bar.show_apps_shortcut = false (default)\n",
      "  zuv.first_init = true (user)\n",
  };
  // Each line is looked for by itself, so the order in which "prefs" prints them does not matter.
  for (const std::string& line : pref_lines) {
    EXPECT_NE(std::string::npos, run.out.find(line)) << line << run.out;
  }
  EXPECT_NE(std::string::npos, run.out.find("Installation report owed: yes"));
  EXPECT_NE(std::string::npos, run.err.find("ToolService::PreProfileInit "));

  // Read after the launcher has ended, so this sees what the run left on disk.
  std::optional<base::Value::Dict> config = ReadConfig();
  ASSERT_TRUE(config);
  // The pointer leads into |config|, which has to stay unchanged until the last use of |guid| at
  // the end of the test.
  const std::string* guid = config->FindString("guid");
  ASSERT_TRUE(guid);
  EXPECT_TRUE(IsIdentity(*guid)) << *guid;
  // Comparing optionals makes a missing key fail in the same way as a false one.
  EXPECT_EQ(std::optional<bool>(true),
            config->FindBool("needUploadInstallInfo"));
  EXPECT_NE(std::string::npos,
            run.out.find("Installation identity: " + *guid + "\n"));

  // The next start keeps the identity and the profile is no longer new.
  const RunResult second = Run({UserDataDirSwitch(), "--", "state"});
  ASSERT_EQ(0, second.exit_code) << second.err;
  // The bracket closes right after the directory, so a profile still marked ", new" does not
  // match.
  EXPECT_NE(std::string::npos, second.out.find("Start-up profile: Default (" +
                                               default_dir + ")\n"))
      << second.out;
  EXPECT_NE(std::string::npos,
            second.out.find("Installation identity: " + *guid + "\n"));
}

TEST_F(VexoShellTest, StoredIdentityIsShownWithControlCharactersEscaped) {
  // The launcher has not run yet, and WriteFile does not create missing parent directories.
  ASSERT_TRUE(base::CreateDirectory(user_data_dir_));
  // In a raw string the compiler leaves the escapes alone and the JSON parser decodes them, so the
  // stored identity holds a real ESC and a real line break. The output must show them as \x1B and
  // \n, which also keeps the identity on one line.
  ASSERT_TRUE(base::WriteFile(
      config_path(),
      R"({"guid": "a\u001b[2Jb\nc", "needUploadInstallInfo": false})"));
  const RunResult run = Run({UserDataDirSwitch(), "--", "state"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("Installation identity: a\\x1B[2Jb\\nc\n"))
      << run.out;
}

// The input holds an empty line, which must be passed over, and no "quit": reaching the end of the
// input is a normal end with exit code 0.
TEST_F(VexoShellTest, CommandsFromInputRunUntilItsEnd) {
  const RunResult run = Run({UserDataDirSwitch()},
                            "new-profile\n\nprofiles\nswitch-profile Default\n"
                            "reset\nprefs\n");
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The star marks the current profile, so this shows that "new-profile" also switched to the
  // profile it made. The later "reset" acts on Default only because of the switch in between.
  EXPECT_NE(
      std::string::npos,
      run.out.find("  Default (" + user_data_dir_.Append("Default").value() +
                   ", new)\n* Profile 1 ("))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("Reset the settings of Default\n"));
  // The reset wrote the vendor values again.
  EXPECT_NE(std::string::npos,
            run.out.find("  browser.show_home_button = true (user)\n"));
  EXPECT_TRUE(ReadConfig());
  // Profile 1 is no longer current when the run ends, yet its settings must be on disk as well.
  EXPECT_TRUE(base::PathExists(
      user_data_dir_.Append("Profile 1").Append("Preferences")));
}

TEST_F(VexoShellTest, BadCommandsEndTheRunAfterAnOrderlyShutdown) {
  struct Case {
    const char* name;
    std::vector<std::string> commands;  // After "--"; none: from the input.
    std::string input;
    const char* message;
  };
  // In each case "state" follows the bad command. It would print the installation identity, so the
  // absence of that text proves that the run stopped in time. The NUL case passes its length, 26,
  // because a string built from the bare literal would end at the NUL after 17 characters and lose
  // the rest of the input.
  const Case cases[] = {
      {"unknown command",
       {"pages", "bogus", "state"},
       "",
       "vexo: unknown command \"bogus\""},
      {"missing argument",
       {"switch-profile", "state"},
       "",
       "vexo: switch-profile: missing argument NAME"},
      {"unexpected argument",
       {"prefs now", "state"},
       "",
       "vexo: prefs: takes no argument"},
      {"no such profile",
       {"switch-profile Nobody", "state"},
       "",
       "vexo: switch-profile: no profile \"Nobody\""},
      {"unknown command in the input",
       {},
       "pages\nbogus\nstate\n",
       "vexo: unknown command \"bogus\""},
      {"NUL in the input",
       {},
       std::string("switch-profile ..\0x\nstate\n", 26),
       "vexo: a command cannot hold a NUL character"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Starting without the directory means that the state file found at the end was written by
    // this case and not by an earlier one.
    ASSERT_TRUE(base::DeletePathRecursively(user_data_dir_));
    std::vector<std::string> args = {UserDataDirSwitch()};
    // Without "--" the launcher takes its commands from the input, so an empty list selects the
    // input path.
    if (!test.commands.empty()) {
      args.push_back("--");
      args.insert(args.end(), test.commands.begin(), test.commands.end());
    }
    const RunResult run = Run(args, test.input);
    EXPECT_EQ(1, run.exit_code);
    EXPECT_NE(std::string::npos, run.err.find(test.message)) << run.err;
    // Nothing after the bad command ran, and the shutdown still wrote the
    // state file.
    EXPECT_EQ(std::string::npos, run.out.find("Installation identity"));
    EXPECT_TRUE(ReadConfig());
  }
}

TEST_F(VexoShellTest, ClosedOrUnreadableInput) {
  // A closed input is an empty one: the run ends, it does not hang.
  const RunResult closed = Run({UserDataDirSwitch()}, "", Input::kClosed);
  EXPECT_EQ(0, closed.exit_code) << closed.err;
  EXPECT_TRUE(ReadConfig());

  // A directory as input makes reading fail, which must be told apart from an empty input: exit
  // code 1 and a message. The state file is still written, since the launcher had already started.
  const RunResult unreadable =
      Run({UserDataDirSwitch()}, "", Input::kDirectory);
  EXPECT_EQ(1, unreadable.exit_code);
  EXPECT_NE(std::string::npos,
            unreadable.err.find("vexo: cannot read the input: "))
      << unreadable.err;
  EXPECT_TRUE(ReadConfig());
}

TEST_F(VexoShellTest, UnusableUserDataDirDoesNotStart) {
  // The directory asked for lies below a regular file, so it cannot be created whatever the
  // permissions are.
  const base::FilePath file = temp_dir_.GetPath().Append("a file");
  ASSERT_TRUE(base::WriteFile(file, "x"));
  const RunResult run =
      Run({"--user-data-dir=" + file.Append("sub").value(), "--", "quit"});
  EXPECT_EQ(1, run.exit_code);
  EXPECT_NE(std::string::npos,
            run.err.find("vexo: cannot create or write the user-data "
                         "directory"))
      << run.err;
  // Not even the start-up lines may appear, as the failure comes before the shell starts.
  EXPECT_EQ("", run.out);
}

TEST_F(VexoShellTest, BadCommandLineDoesNotStart) {
  // An unknown switch, a command without the "--" before it, and an empty directory value.
  const std::vector<std::string> cases[] = {
      {UserDataDirSwitch(), "--frobnicate", "--", "quit"},
      {UserDataDirSwitch(), "prefs"},
      {"--user-data-dir=", "--", "quit"},
  };
  for (const std::vector<std::string>& args : cases) {
    // The second argument serves as the label, so every case needs at least two arguments.
    SCOPED_TRACE(args[1]);
    const RunResult run = Run(args);
    // A bad command line exits with 2, a bad command or an unusable directory with 1.
    EXPECT_EQ(2, run.exit_code);
    EXPECT_NE(std::string::npos, run.err.find("vexo: ")) << run.err;
    EXPECT_EQ("", run.out);
    // The command line is checked before anything is written, so the directory must not appear.
    EXPECT_FALSE(base::PathExists(user_data_dir_));
  }
  EXPECT_NE(std::string::npos,
            Run({"--frobnicate"}).err.find("unknown switch --frobnicate"));
}

TEST_F(VexoShellTest, DefaultUserDataDirIsUnderXdgConfigHome) {
  // No --user-data-dir is given, so the launcher has to choose the directory itself.
  const RunResult run = Run({"--", "quit"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_TRUE(base::PathExists(
      temp_dir_.GetPath().Append("xdg").Append("vexo").Append("config.ini")));
}

}  // namespace
