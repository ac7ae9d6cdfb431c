/*
 * Starts the launcher as a child process, feeds it input and collects its output and exit code.
 * Start() sets up the descriptors, environment and arguments and returns a Launch, which Wait()
 * uses up: it closes the input, drains the output, reaps the process and marks the Launch as done.
 * Run() joins the two, while a test that needs the process alive calls them separately and can use
 * WaitForOutput() in between. Launches of one test share the temp dir, so state in the user-data
 * directory carries over from one to the next.
 */
#include "chrome/app/test/launcher_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"

extern char** environ;

void LauncherTest::SetUp() {
  // A skip returns from here at once, and the test body does not run, so nothing below is needed
  // in that case.
  if (std::system("unshare --net true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs a private network namespace (unshare --net)";
  ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
  // Only the path is set; the directory is not created, so the first launch starts without one.
  // The blank in the name shows up any place that splits paths at blanks.
  user_data_dir_ = temp_dir_.GetPath().Append("user data");
}

std::string LauncherTest::UserDataDirSwitch() const {
  return "--user-data-dir=" + user_data_dir_.value();
}

base::FilePath LauncherTest::config_path() const {
  return user_data_dir_.Append("config.ini");
}

LauncherTest::Launch LauncherTest::Start(const std::vector<std::string>& args,
                                         const std::string& input,
                                         Input input_kind,
                                         Output output_kind) {
  const base::FilePath dir = temp_dir_.GetPath();
  // The counter goes up first, so the first launch of a test uses "stdin.1", "stdout.1" and
  // "stderr.1", and a later launch does not overwrite them.
  const std::string suffix = "." + std::to_string(++launches_);
  const std::string in_path = dir.Append("stdin" + suffix).value();
  Launch launch;
  launch.out = dir.Append("stdout" + suffix);
  launch.err = dir.Append("stderr" + suffix);
  EXPECT_TRUE(base::WriteFile(base::FilePath(in_path), input));

  const std::string binary = VEXO_BINARY_DIR "/vexo";
  const std::string unshare = "/usr/bin/unshare";
  // Without a fork option, unshare replaces itself with the launcher, so the spawned pid becomes
  // the launcher's own and a signal sent to it reaches the browser.
  std::vector<std::string> argv_strings = {unshare, "--net", "--", binary};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  // The pointers lead into argv_strings, which must not grow from here on: moving its strings
  // would leave them dangling.
  std::vector<char*> argv;
  for (std::string& arg : argv_strings)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_strings;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view var = *entry;
    // The old entries are dropped rather than followed by new ones, since a look-up commonly takes
    // the first of two entries with the same name.
    if (!var.starts_with("HOME=") && !var.starts_with("XDG_CONFIG_HOME="))
      env_strings.emplace_back(var);
  }
  env_strings.push_back("HOME=" + dir.Append("home").value());
  env_strings.push_back("XDG_CONFIG_HOME=" + dir.Append("xdg").value());
  std::vector<char*> envp;
  for (std::string& var : env_strings)
    envp.push_back(var.data());
  envp.push_back(nullptr);

  // Descriptors handed to the child; the parent closes them after the spawn.
  std::vector<int> child_ends;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  switch (input_kind) {
    case Input::kClosed:
      posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
      break;
    case Input::kPipe: {
      int fds[2];
      // Close-on-exec keeps the writing end out of the child. Otherwise the launcher would hold
      // its own input open and never see it end. The copy that dup2 makes on standard input does
      // not have the flag and stays open.
      EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
      // Nobody reads yet, so the input has to fit into the pipe's buffer, or this write would
      // block for ever.
      EXPECT_TRUE(base::WriteFileDescriptor(fds[1], input));
      posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
      child_ends.push_back(fds[0]);
      launch.input = fds[1];
      break;
    }
    case Input::kFile:
    case Input::kDirectory:
      // Opening a directory for reading succeeds; it is the launcher's first read that fails.
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO,
                                       input_kind == Input::kDirectory
                                           ? dir.value().c_str()
                                           : in_path.c_str(),
                                       O_RDONLY, 0);
      break;
  }
  if (output_kind != Output::kFile) {
    int fds[2];
    EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
    if (output_kind == Output::kPipe)
      launch.output = fds[0];
    else
      close(fds[0]);  // No reader, from the first write on.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    child_ends.push_back(fds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                     launch.out.value().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO,
                                   launch.err.value().c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int spawned = posix_spawn(&launch.pid, unshare.c_str(), &actions,
                                  nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // If the parent kept the writing end of the output, Wait() would never reach the end of the
  // pipe.
  for (int fd : child_ends)
    close(fd);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << binary;
    // With this pid Wait() returns early, leaving the exit code at -1.
    launch.pid = -1;
  }
  return launch;
}

RunResult LauncherTest::Wait(Launch& launch) {
  // The order matters: the shell ends when its input does, so that is closed first. The output is
  // then drained before waiting for the process, because a launcher blocked on a full pipe could
  // not exit.
  if (launch.input >= 0) {
    close(launch.input);
    launch.input = -1;
  }
  RunResult result;
  const bool piped = launch.output >= 0;
  if (piped) {
    // Until the launcher and everything it started have closed their end.
    char buffer[65536];
    ssize_t n;
    while ((n = read(launch.output, buffer, sizeof(buffer))) != 0) {
      if (n > 0)
        result.out.append(buffer, static_cast<size_t>(n));
      else if (errno != EINTR)
        break;
    }
    close(launch.output);
    launch.output = -1;
  }
  if (launch.pid < 0)
    return result;
  int status = 0;
  while (waitpid(launch.pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The pid is reaped and may be given to another process, so it must not be used again.
  launch.pid = -1;
  // SIGKILL, number 9, gives 137. A launcher that catches a signal and exits with 128 plus its
  // number looks the same here.
  result.exit_code =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (!piped)
    base::ReadFileToString(launch.out, &result.out);
  base::ReadFileToString(launch.err, &result.err);
  return result;
}

bool LauncherTest::WaitForOutput(const Launch& launch, std::string_view text) {
  // A bound only against a hang; a healthy start takes well under a second.
  constexpr int kPolls = 6000;
  // At 10 ms a poll this gives up after about a minute. It reads the output file, so it is of use
  // only with Output::kFile.
  for (int i = 0; i < kPolls; ++i) {
    std::string out;
    base::ReadFileToString(launch.out, &out);
    if (out.find(text) != std::string::npos)
      return true;
    siginfo_t info = {};
    // WNOWAIT leaves an ended process to be reaped by Wait(). While it still runs, waitid also
    // returns 0, so only the pid in the zeroed info tells the two apart.
    if (waitid(P_PID, static_cast<id_t>(launch.pid), &info,
               WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == launch.pid) {
      return false;  // Ended without it.
    }
    usleep(10000);
  }
  return false;
}

RunResult LauncherTest::Run(const std::vector<std::string>& args,
                            const std::string& input,
                            Input input_kind,
                            Output output_kind) {
  Launch launch = Start(args, input, input_kind, output_kind);
  return Wait(launch);
}

void LauncherTest::ExpectCommandFails(const std::string& command,
                                      const std::string& error) {
  SCOPED_TRACE(command);
  // The command is passed as one argument, blanks included, since each argument after "--" is one
  // command line.
  const RunResult run = Run({UserDataDirSwitch(), "--", command});
  EXPECT_EQ(1, run.exit_code);
  EXPECT_NE(std::string::npos, run.err.find(error)) << run.err;
}

std::optional<base::Value::Dict> LauncherTest::ReadConfig() const {
  std::string text;
  // A missing file, text that is not JSON and JSON that is not an object all give the same empty
  // result.
  if (!base::ReadFileToString(config_path(), &text))
    return std::nullopt;
  std::optional<base::Value> value = base::JSONReader::Read(text);
  if (!value || !value->is_dict())
    return std::nullopt;
  return std::move(*value).TakeDict();
}
