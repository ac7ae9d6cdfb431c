// A shell command and the output helpers that the commands share. Each area
// of the browser hands the shell a table of its commands (shell_commands.h).
#ifndef CHROME_BROWSER_UI_SHELL_SHELL_COMMAND_H_
#define CHROME_BROWSER_UI_SHELL_SHELL_COMMAND_H_

#include <string>
#include <string_view>
#include <vector>

class BrowserShell;

struct ShellCommand {
  enum class Args {
    kNone,      // No argument.
    kRequired,  // The rest of the line, trimmed, not empty.
    kOptional,  // The rest of the line, trimmed, maybe empty.
    kRaw,       // The rest of the line after one separator, untrimmed.
  };

  const char* name;
  // The arguments' synopsis for "help" (e.g. "URL [TITLE]"); null for none.
  const char* usage;
  Args args;
  const char* help;
  // False when the command failed; it has printed why.
  bool (*run)(BrowserShell& shell, std::string_view argument);
};

using ShellCommands = std::vector<ShellCommand>;

namespace shell {

// Writes |text| to standard output.
void Print(const std::string& text);
// Whether a write to standard output has failed (a closed pipe, a full disk);
// the first time it finds one, it says so on standard error.
bool ReportOutputError();
// Writes "vexo: |text|" and a line end to standard error.
void PrintError(const std::string& text);
// |text| in double quotes, with '"', '\\' and control characters escaped
// ("\n", "\t", "\r", else "\xHH"), so that an echoed name cannot move the
// cursor or forge a line.
std::string Quoted(std::string_view text);
// |text| escaped as Quoted() does, without the quotes.
std::string Escaped(std::string_view text);
// |text| without leading and trailing blanks (space, tab, CR, LF).
std::string_view Trim(std::string_view text);
// The blank-separated words of |text|.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace shell

#endif  // CHROME_BROWSER_UI_SHELL_SHELL_COMMAND_H_
