/*
 * Runs shell commands on the UI thread, taken either from a script given up front or from lines
 * that a reader thread posts. RunLine() finds the command in the table and hands it its argument.
 * A failed command ends the run unless it is interactive; a failed write to stdout ends either
 * kind. Start() comes first, since it sets the profile the commands act on. Quit() ends the run:
 * it keeps the first exit code, joins the reader thread and runs the quit closure.
 */
#include "chrome/browser/ui/shell/browser_shell.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/single_thread_task_runner.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/shell/shell_commands.h"
#include "chrome/browser/ui/startup/startup_browser_creator.h"

namespace {

using shell::Print;
using shell::PrintError;

// Must agree with what shell::Trim() strips. RunLine() takes a line that is non-empty after Trim()
// to hold a character outside this set; otherwise name_begin would be npos and substr() would
// throw.
constexpr char kBlanks[] = " \t\r\n";

// Lists the commands; with an argument, runs the browser's help command.
bool Help(BrowserShell& shell, std::string_view argument) {
  if (!argument.empty())
    return RunHelpCommand(shell, argument);
  std::string text = "Commands:\n";
  for (const ShellCommand& command : shell.commands()) {
    std::string usage = command.name;
    if (command.usage)
      usage += std::string(" ") + command.usage;
    // Pads to 20 columns; the max keeps a longer usage text from being cut.
    usage.resize(std::max<size_t>(usage.size(), 20), ' ');
    text += "  " + usage + " " + command.help + "\n";
  }
  Print(text);
  return true;
}

bool QuitCommand(BrowserShell& shell, std::string_view) {
  shell.Quit(0);
  return true;
}

// The order here is the order "help" prints: "help" first, then the areas, "quit" last.
ShellCommands AllCommands() {
  ShellCommands commands = {
      {"help", "[SOURCE]", ShellCommand::Args::kOptional,
       "list the commands; with SOURCE (0-4), run the browser's help command "
       "for that help source",
       &Help},
  };
  for (ShellCommands area :
       {ProfileCommands(), OmniboxCommands(), HelpCommands(), SearchCommands(),
        TopSitesCommands(), WindowCommands()})
    commands.insert(commands.end(), area.begin(), area.end());
  commands.push_back({"quit", nullptr, ShellCommand::Args::kNone,
                      "shut the browser down (also at the end of input)",
                      &QuitCommand});
  return commands;
}

std::string DescribeStartup(const Profile* profile, const StartupPages& pages) {
  std::string text =
      "Start-up profile: " + profile->GetPath().BaseName().value() + " (" +
      profile->GetPath().value();
  if (profile->IsNewProfile())
    text += ", new";
  text += ")\nStart-up pages:\n";
  for (const std::string& line : pages.Describe())
    text += "  " + line + "\n";
  return text;
}

}  // namespace

// Reads lines from a descriptor on a thread of its own and posts each to the
// UI thread; it stops at the end of the input or when destroyed. It reads no
// further while the shell has a few lines it has not taken yet, so input
// that comes faster than the commands run waits where it came from.
class BrowserShell::InputReader {
 public:
  // Construct this on the UI thread: the task runner captured here is the one that Run(), on its
  // own thread, posts back to.
  InputReader(int fd, BrowserShell* shell)
      : fd_(fd),
        shell_(shell),
        task_runner_(base::SingleThreadTaskRunner::GetCurrentDefault()) {}
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  // The thread can be blocked in two places, and each needs its own wake-up: stopping_ with the
  // notification ends the wait for room in PostLine(), and the byte in the pipe ends poll(). If
  // Start() failed there is no thread to join, and ends of the pipe that were not opened are still
  // -1.
  ~InputReader() {
    if (thread_.joinable()) {
      {
        // Set under the lock, so that the thread cannot test the condition, miss the notification
        // and then sleep for good.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
      }
      room_.notify_all();
      const char byte = 0;
      while (write(wake_[1], &byte, 1) < 0 && errno == EINTR) {
      }
      thread_.join();
    }
    // Closed after the join, since until then the thread may still poll the read end.
    for (int fd : wake_) {
      if (fd >= 0)
        close(fd);
    }
  }

  bool Start() {
    // O_CLOEXEC keeps the pipe out of programs the browser launches.
    if (pipe2(wake_, O_CLOEXEC) != 0)
      return false;
    thread_ = std::thread(&InputReader::Run, this);
    return true;
  }

  // The shell took one of the posted lines.
  void LineTaken() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --in_flight_;
    }
    room_.notify_one();
  }

 private:
  // As a posted line is cut to kMaxLineLength + 1 bytes, 16 of them hold at most about 16 MiB.
  static constexpr size_t kMaxLinesInFlight = 16;

  void Run() {
    std::string pending;
    bool overlong = false;
    char buffer[4096];
    int read_errno = 0;
    while (true) {
      // No timeout is needed: input or its end wakes the first entry, the destructor the second.
      pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR)
          continue;
        read_errno = errno;
        break;
      }
      if (fds[1].revents)
        return;  // Destroyed: the shell takes nothing more.
      // Tests for any event, not just POLLIN, so a hang-up or error goes on to read(), which
      // reports it as end of input or as errno.
      if (!fds[0].revents)
        continue;
      const ssize_t n = read(fd_, buffer, sizeof(buffer));
      if (n < 0 && (errno == EINTR || errno == EAGAIN))
        continue;
      if (n < 0)
        read_errno = errno;
      if (n <= 0)
        break;
      // Each byte is looked at once; a line over the bound is handed on cut
      // to one byte more than the bound (which the shell refuses), and the
      // rest of it is dropped.
      std::string_view chunk(buffer, static_cast<size_t>(n));
      // With "ab\ncd" in the chunk, "ab" is posted and "cd" stays in pending until a later read
      // brings its newline or the input ends.
      while (!chunk.empty()) {
        const size_t newline = chunk.find('\n');
        if (!overlong) {
          pending.append(chunk.substr(0, newline));
          if (pending.size() > kMaxLineLength) {
            pending.resize(kMaxLineLength + 1);
            if (!PostLine(std::move(pending)))
              return;
            pending.clear();
            overlong = true;
          }
        }
        if (newline == std::string_view::npos)
          break;
        // An overlong line was posted when it passed the bound, so its newline just ends the
        // skipping. The clear() below gives the moved-from string a known state again.
        if (!overlong && !PostLine(std::move(pending)))
          return;
        pending.clear();
        overlong = false;
        chunk.remove_prefix(newline + 1);
      }
    }
    // A last line without a newline still runs. It is posted before OnInputEnd, so the shell
    // handles it before it quits.
    if (!pending.empty() && !PostLine(std::move(pending)))
      return;
    task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&BrowserShell::OnInputEnd,
                                  base::Unretained(shell_), read_errno));
  }

  // Posts |line| once there is room for it; false when the reader is being
  // destroyed.
  bool PostLine(std::string line) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      room_.wait(
          lock, [this] { return stopping_ || in_flight_ < kMaxLinesInFlight; });
      if (stopping_)
        return false;
      // Counted before the post: the UI thread could otherwise run LineTaken() first and take the
      // unsigned counter below zero.
      ++in_flight_;
    }
    task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&BrowserShell::OnInputLine,
                                  base::Unretained(shell_), std::move(line)));
    return true;
  }

  const int fd_;
  BrowserShell* const shell_;
  const std::shared_ptr<base::SingleThreadTaskRunner> task_runner_;
  int wake_[2] = {-1, -1};
  std::mutex mutex_;
  std::condition_variable room_;
  size_t in_flight_ = 0;  // Posted and not yet taken.
  bool stopping_ = false;
  std::thread thread_;
};

// interactive_ reads the member script_, which is declared earlier and therefore already
// initialized; the parameter of similar name has been moved from by then.
BrowserShell::BrowserShell(ChromeBrowserMainParts* parts,
                           std::optional<std::vector<std::string>> script,
                           int input_fd)
    : parts_(parts),
      quit_closure_(parts->QuitClosure()),
      commands_(AllCommands()),
      script_(std::move(script)),
      input_fd_(input_fd),
      interactive_(!script_ && isatty(input_fd)) {}

BrowserShell::~BrowserShell() = default;

void BrowserShell::Start() {
  profile_ = parts_->profile();
  Print(DescribeStartup(profile_, parts_->startup_pages()));
  if (shell::ReportOutputError()) {
    Quit(1);
    return;
  }
  if (script_) {
    base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&BrowserShell::RunNextScriptCommand,
                                  base::Unretained(this)));
    return;
  }
  reader_ = std::make_unique<InputReader>(input_fd_, this);
  if (!reader_->Start()) {
    PrintError("cannot read the input");
    Quit(1);
    return;
  }
  Prompt();
}

void BrowserShell::OnInputLine(std::string line) {
  // reader_ is null for lines that were posted before Quit() and arrive after it. The slot is
  // freed before the command runs, so the reader can queue another line meanwhile.
  if (reader_)
    reader_->LineTaken();
  if (quitting_)
    return;
  const bool ran = RunLine(line);
  if (shell::ReportOutputError() || (!ran && !interactive_)) {
    Quit(1);
    return;
  }
  Prompt();
}

void BrowserShell::OnInputEnd(int read_errno) {
  if (read_errno) {
    PrintError(std::string("cannot read the input: ") +
               std::strerror(read_errno));
    Quit(1);
    return;
  }
  // Ends the line on which the last "> " was left waiting.
  if (interactive_)
    Print("\n");
  Quit(0);
}

void BrowserShell::RunNextScriptCommand() {
  if (quitting_)
    return;
  // An empty script therefore succeeds at once.
  if (next_script_command_ == script_->size()) {
    Quit(0);
    return;
  }
  const bool ran = RunLine((*script_)[next_script_command_++]);
  if (shell::ReportOutputError() || !ran) {
    Quit(1);
    return;
  }
  // Each command is a task of its own, so other work queued on the UI thread gets its turn between
  // two commands.
  base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&BrowserShell::RunNextScriptCommand,
                                base::Unretained(this)));
}

// Length and NUL are checked before anything else, so they are errors even in a "#" comment. Blank
// lines and comments count as success. For "  visit  a b" the name is "visit", rest is "  a b" and
// the argument is "a b".
bool BrowserShell::RunLine(std::string_view line) {
  if (line.size() > kMaxLineLength) {
    PrintError("a command line is longer than " +
               std::to_string(kMaxLineLength) + " bytes");
    return false;
  }
  if (line.find('\0') != std::string_view::npos) {
    PrintError("a command cannot hold a NUL character");
    return false;
  }
  const std::string_view trimmed = shell::Trim(line);
  if (trimmed.empty() || trimmed.front() == '#')
    return true;
  const size_t name_begin = line.find_first_not_of(kBlanks);
  const size_t name_end = line.find_first_of(kBlanks, name_begin);
  // When the name ends the line, name_end is npos and the oversized count is clipped by substr().
  const std::string_view name = line.substr(name_begin, name_end - name_begin);
  const std::string_view rest = name_end == std::string_view::npos
                                    ? std::string_view()
                                    : line.substr(name_end);
  for (const ShellCommand& command : commands_) {
    if (name != command.name)
      continue;
    std::string_view argument = shell::Trim(rest);
    switch (command.args) {
      case ShellCommand::Args::kNone:
        if (!argument.empty()) {
          PrintError(std::string(name) + ": takes no argument");
          return false;
        }
        break;
      case ShellCommand::Args::kRequired:
        if (argument.empty()) {
          PrintError(std::string(name) + ": missing argument " + command.usage);
          return false;
        }
        break;
      case ShellCommand::Args::kOptional:
        break;
      case ShellCommand::Args::kRaw:
        // Drops just the one blank that ends the name: "type  a " passes " a ".
        argument = rest.empty() ? rest : rest.substr(1);
        break;
    }
    return command.run(*this, argument);
  }
  PrintError("unknown command " + shell::Quoted(name) +
             "; \"help\" lists them");
  return false;
}

void BrowserShell::Quit(int exit_code) {
  if (quitting_)
    return;
  // Set before the closure runs, so tasks still queued see it and do nothing more; a later Quit(1)
  // cannot change the code of a "quit" already done.
  quitting_ = true;
  exit_code_ = exit_code;
  reader_.reset();
  quit_closure_.Run();
}

void BrowserShell::Prompt() {
  if (interactive_ && !quitting_)
    Print("> ");
}
