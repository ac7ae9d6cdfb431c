#include "chrome/browser/ui/shell/browser_shell.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/location.h"
#include "base/task/single_thread_task_runner.h"
#include "base/util_vorq/tool_service.h"
#include "base/values.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/startup/startup_browser_creator.h"
#include "chrome/browser/ui/webui/settings/reset_settings_handler.h"
#include "chrome/common/pref_names.h"
#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

// The preferences that the vendor layer gives defaults to or writes.
constexpr const char* kVendorPrefs[] = {
    prefs::kRestoreOnStartup,
    prefs::kURLsToRestoreOnStartup,
    prefs::kHomePage,
    prefs::kHomePageIsNewTabPage,
    prefs::kShowHomeButton,
    bookmarks::prefs::kShowBookmarkBar,
    bookmarks::prefs::kShowAppsShortcutInBookmarkBar,
    kZuvFirstInit,
};

constexpr char kWhitespace[] = " \t\r\n";

std::string_view Trim(std::string_view text) {
  const size_t begin = text.find_first_not_of(kWhitespace);
  if (begin == std::string_view::npos)
    return std::string_view();
  return text.substr(begin, text.find_last_not_of(kWhitespace) - begin + 1);
}

void Print(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

void PrintError(const std::string& text) {
  std::fprintf(stderr, "vexo: %s\n", text.c_str());
  std::fflush(stderr);
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string ProfileName(const Profile* profile) {
  return profile->GetPath().BaseName().value();
}

std::string DescribeProfile(const Profile* profile) {
  std::string text = ProfileName(profile) + " (" + profile->GetPath().value();
  if (profile->IsNewProfile())
    text += ", new";
  if (profile->IsGuestSession())
    text += ", guest";
  else if (profile->IsSystemProfile())
    text += ", system";
  return text + ")";
}

std::string DescribePages(const StartupPages& pages) {
  std::string text;
  for (const std::string& line : pages.Describe())
    text += "  " + line + "\n";
  return text;
}

std::string DescribePref(const PrefService& prefs, const char* path) {
  const PrefService::Preference* pref = prefs.FindPreference(path);
  if (!pref)
    return std::string(path) + ": not registered";
  std::string value;
  base::JSONWriter::Write(*pref->GetValue(), &value);
  const char* source = pref->IsManaged()        ? "policy"
                       : pref->HasUserSetting() ? "user"
                                                : "default";
  return std::string(path) + " = " + value + " (" + source + ")";
}

}  // namespace

// Reads lines from a descriptor on a thread of its own and posts each to the
// UI thread; it stops at the end of the input or when destroyed.
class BrowserShell::InputReader {
 public:
  InputReader(int fd, BrowserShell* shell)
      : fd_(fd),
        shell_(shell),
        task_runner_(base::SingleThreadTaskRunner::GetCurrentDefault()) {}
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  ~InputReader() {
    if (thread_.joinable()) {
      const char byte = 0;
      while (write(wake_[1], &byte, 1) < 0 && errno == EINTR) {
      }
      thread_.join();
    }
    for (int fd : wake_) {
      if (fd >= 0)
        close(fd);
    }
  }

  bool Start() {
    if (pipe2(wake_, O_CLOEXEC) != 0)
      return false;
    thread_ = std::thread(&InputReader::Run, this);
    return true;
  }

 private:
  void Run() {
    std::string pending;
    char buffer[4096];
    int read_errno = 0;
    while (true) {
      pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR)
          continue;
        read_errno = errno;
        break;
      }
      if (fds[1].revents)
        return;  // Destroyed: the shell takes nothing more.
      if (!fds[0].revents)
        continue;
      const ssize_t n = read(fd_, buffer, sizeof(buffer));
      if (n < 0 && (errno == EINTR || errno == EAGAIN))
        continue;
      if (n < 0)
        read_errno = errno;
      if (n <= 0)
        break;
      pending.append(buffer, static_cast<size_t>(n));
      size_t start = 0;
      for (size_t end; (end = pending.find('\n', start)) != std::string::npos;
           start = end + 1) {
        PostLine(pending.substr(start, end - start));
      }
      pending.erase(0, start);
    }
    if (!pending.empty())
      PostLine(std::move(pending));
    task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&BrowserShell::OnInputEnd,
                                  base::Unretained(shell_), read_errno));
  }

  void PostLine(std::string line) {
    task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&BrowserShell::OnInputLine,
                                  base::Unretained(shell_), std::move(line)));
  }

  const int fd_;
  BrowserShell* const shell_;
  const std::shared_ptr<base::SingleThreadTaskRunner> task_runner_;
  int wake_[2] = {-1, -1};
  std::thread thread_;
};

struct BrowserShell::Command {
  const char* name;
  // Name of the one argument, or null for none.
  const char* argument;
  const char* help;
  bool (BrowserShell::*run)(std::string_view argument);
};

// static
const std::vector<BrowserShell::Command>& BrowserShell::Commands() {
  static const std::vector<Command> commands = {
      {"help", nullptr, "list the commands", &BrowserShell::Help},
      {"prefs", nullptr,
       "show the vendor-relevant preferences of the current profile",
       &BrowserShell::ShowPrefs},
      {"profiles", nullptr, "list the loaded profiles (* marks the current)",
       &BrowserShell::ListProfiles},
      {"new-profile", nullptr, "add a profile and switch to it",
       &BrowserShell::NewProfile},
      {"switch-profile", "NAME",
       "switch to the profile directory NAME, e.g. \"Profile 1\"",
       &BrowserShell::SwitchProfile},
      {"reset", nullptr,
       "reset the settings of the current profile, as the settings page does",
       &BrowserShell::ResetSettings},
      {"pages", nullptr, "show the start-up pages of the current profile",
       &BrowserShell::ShowPages},
      {"state", nullptr,
       "show the installation identity, whether its report is owed, and the "
       "state file",
       &BrowserShell::ShowState},
      {"quit", nullptr, "shut the browser down (also at the end of input)",
       &BrowserShell::QuitCommand},
  };
  return commands;
}

BrowserShell::BrowserShell(ChromeBrowserMainParts* parts,
                           std::optional<std::vector<std::string>> script,
                           int input_fd)
    : parts_(parts),
      quit_closure_(parts->QuitClosure()),
      script_(std::move(script)),
      input_fd_(input_fd),
      interactive_(!script_ && isatty(input_fd)) {}

BrowserShell::~BrowserShell() = default;

void BrowserShell::Start() {
  profile_ = parts_->profile();
  Print("Start-up profile: " + DescribeProfile(profile_) +
        "\nStart-up pages:\n" + DescribePages(parts_->startup_pages()));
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
  if (quitting_)
    return;
  if (!RunLine(line) && !interactive_) {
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
  if (interactive_)
    Print("\n");
  Quit(0);
}

void BrowserShell::RunNextScriptCommand() {
  if (quitting_)
    return;
  if (next_script_command_ == script_->size()) {
    Quit(0);
    return;
  }
  if (!RunLine((*script_)[next_script_command_++])) {
    Quit(1);
    return;
  }
  base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&BrowserShell::RunNextScriptCommand,
                                base::Unretained(this)));
}

bool BrowserShell::RunLine(std::string_view line) {
  if (line.find('\0') != std::string_view::npos) {
    PrintError("a command cannot hold a NUL character");
    return false;
  }
  line = Trim(line);
  if (line.empty() || line.front() == '#')
    return true;
  const size_t name_end = line.find_first_of(kWhitespace);
  const std::string_view name = line.substr(0, name_end);
  const std::string_view argument = name_end == std::string_view::npos
                                        ? std::string_view()
                                        : Trim(line.substr(name_end));
  for (const Command& command : Commands()) {
    if (name != command.name)
      continue;
    if (!command.argument && !argument.empty()) {
      PrintError(std::string(name) + ": takes no argument");
      return false;
    }
    if (command.argument && argument.empty()) {
      PrintError(std::string(name) + ": missing argument " + command.argument);
      return false;
    }
    return (this->*command.run)(argument);
  }
  PrintError("unknown command " + Quoted(name) + "; \"help\" lists them");
  return false;
}

void BrowserShell::Quit(int exit_code) {
  if (quitting_)
    return;
  quitting_ = true;
  exit_code_ = exit_code;
  reader_.reset();
  quit_closure_.Run();
}

void BrowserShell::Prompt() {
  if (interactive_ && !quitting_)
    Print("> ");
}

bool BrowserShell::Help(std::string_view) {
  std::string text = "Commands:\n";
  for (const Command& command : Commands()) {
    std::string usage = command.name;
    if (command.argument)
      usage += std::string(" ") + command.argument;
    usage.resize(std::max<size_t>(usage.size(), 20), ' ');
    text += "  " + usage + " " + command.help + "\n";
  }
  Print(text);
  return true;
}

bool BrowserShell::ShowPrefs(std::string_view) {
  const PrefService* prefs = profile_->GetPrefs();
  std::string text = "Preferences of " + ProfileName(profile_) + ":\n";
  for (const char* path : kVendorPrefs)
    text += "  " + DescribePref(*prefs, path) + "\n";
  Print(text);
  return true;
}

bool BrowserShell::ListProfiles(std::string_view) {
  std::string text = "Profiles:\n";
  for (Profile* profile :
       g_browser_process->profile_manager()->GetLoadedProfiles()) {
    text +=
        (profile == profile_ ? "* " : "  ") + DescribeProfile(profile) + "\n";
  }
  Print(text);
  return true;
}

bool BrowserShell::NewProfile(std::string_view) {
  ProfileManager* manager = g_browser_process->profile_manager();
  Profile* profile =
      manager->GetProfile(manager->GenerateNextProfileDirectoryPath());
  if (!profile) {
    PrintError("new-profile: the profile cannot be made");
    return false;
  }
  profile_ = profile;
  Print("Added profile " + DescribeProfile(profile) + ", now current\n");
  return true;
}

bool BrowserShell::SwitchProfile(std::string_view name) {
  ProfileManager* manager = g_browser_process->profile_manager();
  const base::FilePath path = manager->user_data_dir().Append(name);
  const bool plain_name =
      name.find('/') == std::string_view::npos && name != "." && name != "..";
  Profile* profile = manager->GetProfileByPath(path);
  if (!profile && plain_name && path != manager->GetGuestProfilePath() &&
      path != manager->GetSystemProfilePath() && base::DirectoryExists(path)) {
    profile = manager->GetProfile(path);
  }
  if (!profile || !profile->IsRegularProfile()) {
    PrintError("switch-profile: no profile " + Quoted(name) +
               "; \"profiles\" lists them");
    return false;
  }
  profile_ = profile;
  Print("Current profile: " + DescribeProfile(profile) + "\n");
  return true;
}

bool BrowserShell::ResetSettings(std::string_view) {
  std::unique_ptr<settings::ResetSettingsHandler>& handler =
      reset_handlers_[profile_];
  if (!handler)
    handler = std::make_unique<settings::ResetSettingsHandler>(profile_);
  base::Value::List args;
  args.Append("shell-reset");
  args.Append(false);
  args.Append("shell");
  handler->HandleResetProfileSettings(args);
  Print("Reset the settings of " + ProfileName(profile_) + "\n");
  return true;
}

bool BrowserShell::ShowPages(std::string_view) {
  Print("Start-up pages of " + ProfileName(profile_) + ":\n" +
        DescribePages(StartupBrowserCreator::GetStartupPages(profile_)));
  return true;
}

bool BrowserShell::ShowState(std::string_view) {
  const ToolService* service = ToolService::GetInstance();
  const base::Value* config = service->config();
  const base::Value::Dict* dict = config ? config->GetIfDict() : nullptr;
  const std::optional<bool> owed =
      dict ? dict->FindBool("needUploadInstallInfo") : std::nullopt;
  Print("Installation identity: " + service->guid() +
        "\nInstallation report owed: " +
        (owed ? (*owed ? "yes" : "no") : "not recorded") +
        "\nState file: " + service->config_path().value() + "\n");
  return true;
}

bool BrowserShell::QuitCommand(std::string_view) {
  Quit(0);
  return true;
}
