// A command interpreter in place of the browser's windows. Once the main loop
// runs, it reports the start-up profile and the pages it opens, then runs
// commands on the UI thread that show and change the profiles, until "quit"
// or the end of the input. Output goes to stdout, errors to stderr.
#ifndef CHROME_BROWSER_UI_SHELL_BROWSER_SHELL_H_
#define CHROME_BROWSER_UI_SHELL_BROWSER_SHELL_H_

#include <unistd.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"

class ChromeBrowserMainParts;
class Profile;

namespace settings {
class ResetSettingsHandler;
}  // namespace settings

class BrowserShell {
 public:
  // |script|: the commands to run, one per entry (from the command line).
  // Without one, commands are read from |input_fd|, one per line; the run is
  // interactive when that is a terminal.
  BrowserShell(ChromeBrowserMainParts* parts,
               std::optional<std::vector<std::string>> script,
               int input_fd = STDIN_FILENO);
  BrowserShell(const BrowserShell&) = delete;
  BrowserShell& operator=(const BrowserShell&) = delete;
  ~BrowserShell();

  // The main loop's first task.
  void Start();

  // 0, or 1 when a non-interactive run ended at a bad command.
  int exit_code() const { return exit_code_; }

 private:
  class InputReader;
  struct Command;

  static const std::vector<Command>& Commands();

  void OnInputLine(std::string line);
  // |read_errno| is 0 at the end of the input, else the read error.
  void OnInputEnd(int read_errno);
  void RunNextScriptCommand();
  // Runs one line; false when the command is unknown or its arguments bad.
  bool RunLine(std::string_view line);
  // Ends the main loop (the runner's shutdown follows).
  void Quit(int exit_code);
  void Prompt();

  bool Help(std::string_view arg);
  bool ShowPrefs(std::string_view arg);
  bool ListProfiles(std::string_view arg);
  bool NewProfile(std::string_view arg);
  bool SwitchProfile(std::string_view arg);
  bool ResetSettings(std::string_view arg);
  bool ShowPages(std::string_view arg);
  bool ShowState(std::string_view arg);
  bool QuitCommand(std::string_view arg);

  ChromeBrowserMainParts* const parts_;
  const base::RepeatingClosure quit_closure_;
  std::optional<std::vector<std::string>> script_;
  size_t next_script_command_ = 0;
  const int input_fd_;
  const bool interactive_;
  std::unique_ptr<InputReader> reader_;
  Profile* profile_ = nullptr;
  // One settings page per profile that was reset.
  std::map<Profile*, std::unique_ptr<settings::ResetSettingsHandler>>
      reset_handlers_;
  bool quitting_ = false;
  int exit_code_ = 0;
};

#endif  // CHROME_BROWSER_UI_SHELL_BROWSER_SHELL_H_
