// A command interpreter in place of the browser's windows. Once the main loop
// runs, it reports the start-up profile and the pages it opens, then runs
// commands on the UI thread, until "quit" or the end of the input. Each area
// of the browser hands it a table of commands (shell_commands.h). Output goes
// to stdout, errors to stderr.
#ifndef CHROME_BROWSER_UI_SHELL_BROWSER_SHELL_H_
#define CHROME_BROWSER_UI_SHELL_BROWSER_SHELL_H_

#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/functional/callback.h"
#include "chrome/browser/ui/shell/shell_command.h"

class ChromeBrowserMainParts;
class Profile;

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

  // The longest command line, in bytes; a longer one is a bad command.
  static constexpr size_t kMaxLineLength = 1 << 20;

  // The main loop's first task.
  void Start();

  // 0, or 1 when a non-interactive run ended at a bad command or any run at
  // a failed write to standard output.
  int exit_code() const { return exit_code_; }

  // For the commands.
  ChromeBrowserMainParts* parts() const { return parts_; }
  // The profile the commands act on.
  Profile* profile() const { return profile_; }
  void set_profile(Profile* profile) { profile_ = profile; }
  // Every command, in the order "help" lists them.
  const ShellCommands& commands() const { return commands_; }
  // Ends the main loop (the runner's shutdown follows).
  void Quit(int exit_code);

  // State of an area's commands, made on first use and kept as long as the
  // shell. T must be default-constructible.
  template <typename T>
  T& AreaState() {
    std::shared_ptr<void>& slot = area_states_[std::type_index(typeid(T))];
    if (!slot)
      slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  class InputReader;

  void OnInputLine(std::string line);
  // |read_errno| is 0 at the end of the input, else the read error.
  void OnInputEnd(int read_errno);
  void RunNextScriptCommand();
  // Runs one line; false when the command is unknown or its arguments bad.
  bool RunLine(std::string_view line);
  void Prompt();

  ChromeBrowserMainParts* const parts_;
  const base::RepeatingClosure quit_closure_;
  const ShellCommands commands_;
  std::optional<std::vector<std::string>> script_;
  size_t next_script_command_ = 0;
  const int input_fd_;
  const bool interactive_;
  std::unique_ptr<InputReader> reader_;
  Profile* profile_ = nullptr;
  std::unordered_map<std::type_index, std::shared_ptr<void>> area_states_;
  bool quitting_ = false;
  int exit_code_ = 0;
};

#endif  // CHROME_BROWSER_UI_SHELL_BROWSER_SHELL_H_
