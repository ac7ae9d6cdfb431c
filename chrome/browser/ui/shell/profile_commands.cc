/*
 * Supplies the shell commands that inspect, add, switch and reset profiles. The handlers build one
 * text with the Describe helpers and print it at the end; except for ShowState(), they work on or
 * change the shell's current profile. NewProfile() and SwitchProfile() replace that profile only
 * once they hold a usable one, so a failed command leaves it as it was.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_util.h"
#include "base/json/json_writer.h"
#include "base/util_vorq/tool_service.h"
#include "base/values.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/browser/ui/shell/shell_commands.h"
#include "chrome/browser/ui/startup/startup_browser_creator.h"
#include "chrome/browser/ui/webui/settings/reset_settings_handler.h"
#include "chrome/common/pref_names.h"
#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

using shell::Print;
using shell::PrintError;
using shell::Quoted;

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

// One settings page per profile that was reset.
using ResetHandlers =
    std::map<Profile*, std::unique_ptr<settings::ResetSettingsHandler>>;

std::string ProfileName(const Profile* profile) {
  return profile->GetPath().BaseName().value();
}

// Gives, for example, "Default (/data/Default, new)". At most one of "guest" and "system" appears,
// while "new" may stand beside either.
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
  // An unregistered name has no Preference object, so it gets a line of its own and the listing
  // goes on.
  if (!pref)
    return std::string(path) + ": not registered";
  std::string value;
  base::JSONWriter::Write(*pref->GetValue(), &value);
  // Policy is tested first because a managed value overrides a user value that may still be stored
  // beneath it. What is neither managed nor set by the user is labelled "default".
  const char* source = pref->IsManaged()        ? "policy"
                       : pref->HasUserSetting() ? "user"
                                                : "default";
  return std::string(path) + " = " + value + " (" + source + ")";
}

bool ShowPrefs(BrowserShell& shell, std::string_view) {
  const PrefService* prefs = shell.profile()->GetPrefs();
  std::string text = "Preferences of " + ProfileName(shell.profile()) + ":\n";
  for (const char* path : kVendorPrefs)
    text += "  " + DescribePref(*prefs, path) + "\n";
  Print(text);
  return true;
}

// A profile directory that exists on disk but is not open does not appear here, though
// SwitchProfile() can still open it by name.
bool ListProfiles(BrowserShell& shell, std::string_view) {
  std::string text = "Profiles:\n";
  for (Profile* profile :
       g_browser_process->profile_manager()->GetLoadedProfiles()) {
    text += (profile == shell.profile() ? "* " : "  ") +
            DescribeProfile(profile) + "\n";
  }
  Print(text);
  return true;
}

bool NewProfile(BrowserShell& shell, std::string_view) {
  ProfileManager* manager = g_browser_process->profile_manager();
  Profile* profile =
      manager->GetProfile(manager->GenerateNextProfileDirectoryPath());
  // Leaving before set_profile() keeps the shell from getting a null current profile.
  if (!profile) {
    PrintError("new-profile: the profile cannot be made");
    return false;
  }
  shell.set_profile(profile);
  Print("Added profile " + DescribeProfile(profile) + ", now current\n");
  return true;
}

// Looks among the loaded profiles first and opens one from disk only as a fallback. The name is a
// directory directly under the user data directory, such as "Profile 1".
bool SwitchProfile(BrowserShell& shell, std::string_view name) {
  ProfileManager* manager = g_browser_process->profile_manager();
  const base::FilePath path = manager->user_data_dir().Append(name);
  const bool plain_name =
      name.find('/') == std::string_view::npos && name != "." && name != "..";
  Profile* profile = manager->GetProfileByPath(path);
  // GetProfile() creates a profile where there is none, so without the directory check a mistyped
  // name would add one. Names with a slash, "." and ".." are not opened, nor are the guest and
  // system directories.
  if (!profile && plain_name && path != manager->GetGuestProfilePath() &&
      path != manager->GetSystemProfilePath() && base::DirectoryExists(path)) {
    profile = manager->GetProfile(path);
  }
  // The lookup among loaded profiles can also return a guest or system profile, which must not
  // become current here.
  if (!profile || !profile->IsRegularProfile()) {
    PrintError("switch-profile: no profile " + Quoted(name) +
               "; \"profiles\" lists them");
    return false;
  }
  shell.set_profile(profile);
  Print("Current profile: " + DescribeProfile(profile) + "\n");
  return true;
}

bool ResetSettings(BrowserShell& shell, std::string_view) {
  // This is a reference into the map in the shell's area state, so a handler made below stays
  // there after the command returns and serves the next reset of the same profile.
  std::unique_ptr<settings::ResetSettingsHandler>& handler =
      shell.AreaState<ResetHandlers>()[shell.profile()];
  if (!handler)
    handler = std::make_unique<settings::ResetSettingsHandler>(shell.profile());
  // The handler takes its arguments by position, as the settings page sends them: a callback id,
  // whether to send a report of the settings, and the origin of the request.
  base::Value::List args;
  args.Append("shell-reset");
  args.Append(false);
  args.Append("shell");
  handler->HandleResetProfileSettings(args);
  Print("Reset the settings of " + ProfileName(shell.profile()) + "\n");
  return true;
}

bool ShowPages(BrowserShell& shell, std::string_view) {
  Print("Start-up pages of " + ProfileName(shell.profile()) + ":\n" +
        DescribePages(StartupBrowserCreator::GetStartupPages(shell.profile())));
  return true;
}

bool ShowState(BrowserShell&, std::string_view) {
  const ToolService* service = ToolService::GetInstance();
  const base::Value* config = service->config();
  // A missing config, one that is no dictionary, and a key that is absent or no boolean all end as
  // "not recorded". The optional keeps these apart from a stored false, which prints "no".
  const base::Value::Dict* dict = config ? config->GetIfDict() : nullptr;
  const std::optional<bool> owed =
      dict ? dict->FindBool("needUploadInstallInfo") : std::nullopt;
  Print("Installation identity: " + shell::Escaped(service->guid()) +
        "\nInstallation report owed: " +
        (owed ? (*owed ? "yes" : "no") : "not recorded") +
        "\nState file: " + service->config_path().value() + "\n");
  return true;
}

}  // namespace

ShellCommands ProfileCommands() {
  using Args = ShellCommand::Args;
  return {
      {"prefs", nullptr, Args::kNone,
       "show the vendor-relevant preferences of the current profile",
       &ShowPrefs},
      {"profiles", nullptr, Args::kNone,
       "list the loaded profiles (* marks the current)", &ListProfiles},
      {"new-profile", nullptr, Args::kNone, "add a profile and switch to it",
       &NewProfile},
      {"switch-profile", "NAME", Args::kRequired,
       "switch to the profile directory NAME, e.g. \"Profile 1\"",
       &SwitchProfile},
      {"reset", nullptr, Args::kNone,
       "reset the settings of the current profile, as the settings page does",
       &ResetSettings},
      {"pages", nullptr, Args::kNone,
       "show the start-up pages of the current profile", &ShowPages},
      {"state", nullptr, Args::kNone,
       "show the installation identity, whether its report is owed, and the "
       "state file",
       &ShowState},
  };
}
