#include "chrome/app/test/launcher_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"

extern char** environ;

void LauncherTest::SetUp() {
  if (std::system("unshare --net true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs a private network namespace (unshare --net)";
  ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
  user_data_dir_ = temp_dir_.GetPath().Append("user data");
}

std::string LauncherTest::UserDataDirSwitch() const {
  return "--user-data-dir=" + user_data_dir_.value();
}

base::FilePath LauncherTest::config_path() const {
  return user_data_dir_.Append("config.ini");
}

RunResult LauncherTest::Run(const std::vector<std::string>& args,
                            const std::string& input,
                            Input input_kind) {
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
    posix_spawn_file_actions_addopen(
        &actions, STDIN_FILENO,
        input_kind == Input::kDirectory ? dir.value().c_str() : in_path.c_str(),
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

std::optional<base::Value::Dict> LauncherTest::ReadConfig() const {
  std::string text;
  if (!base::ReadFileToString(config_path(), &text))
    return std::nullopt;
  std::optional<base::Value> value = base::JSONReader::Read(text);
  if (!value || !value->is_dict())
    return std::nullopt;
  return std::move(*value).TakeDict();
}
