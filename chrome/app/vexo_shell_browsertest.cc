// Drives the built launcher in a fresh user-data directory. The binary keeps
// its built-in vendor hosts under ".example"; it runs in a network namespace
// of its own, so not even the look-up of those names leaves the machine, and
// the installation report stays owed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "base/values.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

extern char** environ;

namespace {

struct RunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class VexoShellTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("unshare --net true >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "needs a private network namespace (unshare --net)";
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    user_data_dir_ = temp_dir_.GetPath().Append("user data");
  }

  std::string UserDataDirSwitch() const {
    return "--user-data-dir=" + user_data_dir_.value();
  }

  base::FilePath config_path() const {
    return user_data_dir_.Append("config.ini");
  }

  // Runs the launcher with |args|, |input| as its standard input (a file, so
  // not a terminal), and HOME and XDG_CONFIG_HOME inside the temp dir.
  enum class Input { kFile, kDirectory, kClosed };

  RunResult Run(const std::vector<std::string>& args,
                const std::string& input = std::string(),
                Input input_kind = Input::kFile) {
    const base::FilePath dir = temp_dir_.GetPath();
    const std::string in_path = dir.Append("stdin").value();
    const std::string out_path = dir.Append("stdout").value();
    const std::string err_path = dir.Append("stderr").value();
    EXPECT_TRUE(base::WriteFile(base::FilePath(in_path), input));

    const std::string binary = VEXO_BINARY_DIR "/vexo";
    const std::string unshare = "/usr/bin/unshare";
    std::vector<std::string> argv_strings = {unshare, "--net", "--", binary};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argv_strings)
      argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> env_strings;
    for (char** entry = environ; *entry; ++entry) {
      const std::string_view var = *entry;
      if (!var.starts_with("HOME=") && !var.starts_with("XDG_CONFIG_HOME="))
        env_strings.emplace_back(var);
    }
    env_strings.push_back("HOME=" + dir.Append("home").value());
    env_strings.push_back("XDG_CONFIG_HOME=" + dir.Append("xdg").value());
    std::vector<char*> envp;
    for (std::string& var : env_strings)
      envp.push_back(var.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input_kind == Input::kClosed) {
      posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO,
                                       input_kind == Input::kDirectory
                                           ? dir.value().c_str()
                                           : in_path.c_str(),
                                       O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, unshare.c_str(), &actions, nullptr,
                                    argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << binary;
      return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exit_code =
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    base::ReadFileToString(base::FilePath(out_path), &result.out);
    base::ReadFileToString(base::FilePath(err_path), &result.err);
    return result;
  }

  // The parsed config.ini, which must be an object.
  std::optional<base::Value::Dict> ReadConfig() const {
    std::string text;
    if (!base::ReadFileToString(config_path(), &text))
      return std::nullopt;
    std::optional<base::Value> value = base::JSONReader::Read(text);
    if (!value || !value->is_dict())
      return std::nullopt;
    return std::move(*value).TakeDict();
  }

  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;
};

bool IsIdentity(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isxdigit(c); });
}

TEST_F(VexoShellTest, FirstRunOpensVendorPageAndLeavesStateFile) {
  const RunResult run =
      Run({UserDataDirSwitch(), "--", "pages", "prefs", "state", "quit"});
  ASSERT_EQ(0, run.exit_code) << run.err;

  const std::string default_dir = user_data_dir_.Append("Default").value();
  const std::string startup_page = GURL(zuv::ZuvDefaultStartupUrl).spec();
  EXPECT_NE(
      std::string::npos,
      run.out.find("Start-up profile: Default (" + default_dir +
                   ", new)\nStart-up pages:\n  open " + startup_page + "\n"))
      << run.out;
  EXPECT_NE(
      std::string::npos,
      run.out.find("Start-up pages of Default:\n  open " + startup_page + "\n"))
      << run.out;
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
  for (const std::string& line : pref_lines) {
    EXPECT_NE(std::string::npos, run.out.find(line)) << line << run.out;
  }
  EXPECT_NE(std::string::npos, run.out.find("Installation report owed: yes"));
  EXPECT_NE(std::string::npos, run.err.find("ToolService::PreProfileInit "));

  std::optional<base::Value::Dict> config = ReadConfig();
  ASSERT_TRUE(config);
  const std::string* guid = config->FindString("guid");
  ASSERT_TRUE(guid);
  EXPECT_TRUE(IsIdentity(*guid)) << *guid;
  EXPECT_EQ(std::optional<bool>(true),
            config->FindBool("needUploadInstallInfo"));
  EXPECT_NE(std::string::npos,
            run.out.find("Installation identity: " + *guid + "\n"));

  // The next start keeps the identity and the profile is no longer new.
  const RunResult second = Run({UserDataDirSwitch(), "--", "state"});
  ASSERT_EQ(0, second.exit_code) << second.err;
  EXPECT_NE(std::string::npos, second.out.find("Start-up profile: Default (" +
                                               default_dir + ")\n"))
      << second.out;
  EXPECT_NE(std::string::npos,
            second.out.find("Installation identity: " + *guid + "\n"));
}

TEST_F(VexoShellTest, CommandsFromInputRunUntilItsEnd) {
  const RunResult run = Run({UserDataDirSwitch()},
                            "new-profile\n\nprofiles\nswitch-profile Default\n"
                            "reset\nprefs\n");
  ASSERT_EQ(0, run.exit_code) << run.err;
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
    ASSERT_TRUE(base::DeletePathRecursively(user_data_dir_));
    std::vector<std::string> args = {UserDataDirSwitch()};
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

  const RunResult unreadable =
      Run({UserDataDirSwitch()}, "", Input::kDirectory);
  EXPECT_EQ(1, unreadable.exit_code);
  EXPECT_NE(std::string::npos,
            unreadable.err.find("vexo: cannot read the input: "))
      << unreadable.err;
  EXPECT_TRUE(ReadConfig());
}

TEST_F(VexoShellTest, UnusableUserDataDirDoesNotStart) {
  const base::FilePath file = temp_dir_.GetPath().Append("a file");
  ASSERT_TRUE(base::WriteFile(file, "x"));
  const RunResult run =
      Run({"--user-data-dir=" + file.Append("sub").value(), "--", "quit"});
  EXPECT_EQ(1, run.exit_code);
  EXPECT_NE(std::string::npos,
            run.err.find("vexo: cannot create or write the user-data "
                         "directory"))
      << run.err;
  EXPECT_EQ("", run.out);
}

TEST_F(VexoShellTest, BadCommandLineDoesNotStart) {
  const std::vector<std::string> cases[] = {
      {UserDataDirSwitch(), "--frobnicate", "--", "quit"},
      {UserDataDirSwitch(), "prefs"},
      {"--user-data-dir=", "--", "quit"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args[1]);
    const RunResult run = Run(args);
    EXPECT_EQ(2, run.exit_code);
    EXPECT_NE(std::string::npos, run.err.find("vexo: ")) << run.err;
    EXPECT_EQ("", run.out);
    EXPECT_FALSE(base::PathExists(user_data_dir_));
  }
  EXPECT_NE(std::string::npos,
            Run({"--frobnicate"}).err.find("unknown switch --frobnicate"));
}

TEST_F(VexoShellTest, DefaultUserDataDirIsUnderXdgConfigHome) {
  const RunResult run = Run({"--", "quit"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_TRUE(base::PathExists(
      temp_dir_.GetPath().Append("xdg").Append("vexo").Append("config.ini")));
}

}  // namespace
