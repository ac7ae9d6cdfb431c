#include "chrome/app/chrome_main.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/at_exit.h"
#include "base/base_switches.h"
#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/path_service.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/chrome_browser_main_runner.h"
#include "chrome/browser/process_singleton.h"
#include "chrome/browser/shutdown_signal_handlers_posix.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_result_codes.h"
#include "chrome/common/chrome_switches.h"

namespace {

constexpr int kUsageErrorExitCode = 2;
constexpr int kSetupErrorExitCode = 1;
constexpr int kOutputErrorExitCode = 1;
// After an orderly shutdown on a signal: 128 and the signal's number, as
// shells report a process that a signal ended.
constexpr int kSignalExitCodeBase = 128;

constexpr char kHelpSwitch[] = "help";

constexpr char kUsage[] =
    "Usage: vexo [--user-data-dir=DIR] [--lang=LOCALE]\n"
    "            [--enable-features=A,B] [--disable-features=C,D]\n"
    "            [-- COMMAND...]\n"
    "Starts the browser with its shell. Commands come from the arguments\n"
    "after \"--\", one per argument, or else from standard input, one per\n"
    "line; \"help\" lists them. DIR defaults to $XDG_CONFIG_HOME/vexo\n"
    "(~/.config/vexo).\n";

bool IsKnownSwitch(std::string_view name) {
  static const std::set<std::string_view> known = {
      switches::kUserDataDir,
      kHelpSwitch,
      switches::kLang,
      switches::kEnableFeatures,
      switches::kDisableFeatures,
      switches::kCloudManagementEnrollmentToken,
      switches::kCloudManagementEnrollmentMandatory,
  };
  return known.contains(name);
}

void PrintUsageError(const std::string& message) {
  std::fprintf(stderr, "vexo: %s\n%s", message.c_str(), kUsage);
}

// $XDG_CONFIG_HOME/vexo, where only an absolute $XDG_CONFIG_HOME counts, else
// ~/.config/vexo. Empty when there is no home directory.
base::FilePath DefaultUserDataDir() {
  const char* config_home = getenv("XDG_CONFIG_HOME");
  if (config_home && config_home[0] == '/')
    return base::FilePath(config_home).Append("vexo");
  std::string home;
  if (const char* home_env = getenv("HOME"))
    home = home_env;
  if (home.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
      home = entry->pw_dir;
  }
  if (home.empty())
    return base::FilePath();
  return base::FilePath(home).Append(".config").Append("vexo");
}

// Creates |dir| if needed and returns its absolute form; empty when it cannot
// be made or written, since the browser could save nothing there.
base::FilePath PrepareUserDataDir(const base::FilePath& dir) {
  if (!base::CreateDirectory(dir) || !base::PathIsWritable(dir))
    return base::FilePath();
  char* resolved = realpath(dir.value().c_str(), nullptr);
  if (!resolved)
    return base::FilePath();
  base::FilePath result(resolved);
  free(resolved);
  return result;
}

}  // namespace

int ChromeMain(int argc, const char** argv) {
  // A closed standard descriptor would be reused by the next file or pipe the
  // process opens, and input or output would go astray.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      const int null_fd =
          open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
      if (null_fd != fd && null_fd >= 0)
        close(null_fd);
    }
  }
  base::AtExitManager at_exit;
  base::CommandLine::Init(argc, argv);
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();

  // Switches before "--", then the shell's commands after it.
  std::optional<std::vector<std::string>> script;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") {
      script.emplace(argv + i + 1, argv + argc);
      break;
    }
    if (arg.size() <= 2 || !arg.starts_with("--")) {
      PrintUsageError("unexpected argument \"" + std::string(arg) +
                      "\"; commands follow \"--\"");
      return kUsageErrorExitCode;
    }
  }
  for (const auto& [name, value] : command_line.GetSwitches()) {
    if (!IsKnownSwitch(name)) {
      PrintUsageError("unknown switch --" + name);
      return kUsageErrorExitCode;
    }
  }
  if (command_line.HasSwitch(kHelpSwitch)) {
    std::fputs(kUsage, stdout);
    return chrome::RESULT_CODE_NORMAL_EXIT;
  }

  base::FilePath user_data_dir;
  if (command_line.HasSwitch(switches::kUserDataDir)) {
    user_data_dir = command_line.GetSwitchValuePath(switches::kUserDataDir);
    if (user_data_dir.empty()) {
      PrintUsageError("--user-data-dir needs a directory");
      return kUsageErrorExitCode;
    }
  } else {
    user_data_dir = DefaultUserDataDir();
    if (user_data_dir.empty()) {
      std::fputs("vexo: no home directory; give --user-data-dir\n", stderr);
      return kSetupErrorExitCode;
    }
  }
  const base::FilePath absolute_dir = PrepareUserDataDir(user_data_dir);
  if (absolute_dir.empty()) {
    std::fprintf(stderr,
                 "vexo: cannot create or write the user-data directory %s\n",
                 user_data_dir.value().c_str());
    return kSetupErrorExitCode;
  }
  // One browser per directory; a second one touches nothing in it.
  ProcessSingleton singleton(absolute_dir);
  switch (singleton.Lock()) {
    case ProcessSingleton::LOCKED:
      break;
    case ProcessSingleton::IN_USE:
      std::fprintf(stderr,
                   "vexo: the user-data directory %s is in use by another "
                   "vexo process\n",
                   absolute_dir.value().c_str());
      return chrome::RESULT_CODE_PROFILE_IN_USE;
    case ProcessSingleton::ERROR:
      std::fprintf(stderr, "vexo: cannot lock the user-data directory %s: %s\n",
                   absolute_dir.value().c_str(),
                   std::strerror(singleton.error()));
      return kSetupErrorExitCode;
  }
  base::PathService::Override(chrome::DIR_USER_DATA, absolute_dir);

  // Before any thread starts, so that every thread leaves the signals to it.
  ShutdownSignalWatcher signal_watcher;
  ChromeBrowserMainRunner runner;
  std::unique_ptr<BrowserShell> shell;
  int result = runner.Initialize();
  if (result == chrome::RESULT_CODE_NORMAL_EXIT) {
    ChromeBrowserMainParts* parts = runner.main_parts();
    // A signal during start-up ends the main loop as soon as it begins.
    signal_watcher.SetQuitClosure(parts->QuitClosure());
    shell = std::make_unique<BrowserShell>(parts, std::move(script));
    parts->SetMainLoopStartedCallback(
        base::BindOnce(&BrowserShell::Start, base::Unretained(shell.get())));
    result = runner.Run();
  }
  const int signo = signal_watcher.signal();
  if (shell && signo)
    shell->Quit(kSignalExitCodeBase + signo);  // Stops reading the input.
  // Writes the vendor state file and the profiles' preferences.
  runner.Shutdown();
  if (result == chrome::RESULT_CODE_NORMAL_EXIT && shell)
    result = shell->exit_code();
  // Output that went nowhere is a failed run.
  if (shell::ReportOutputError() && result == chrome::RESULT_CODE_NORMAL_EXIT)
    result = kOutputErrorExitCode;
  if (signo)
    result = kSignalExitCodeBase + signo;
  return result;
}
