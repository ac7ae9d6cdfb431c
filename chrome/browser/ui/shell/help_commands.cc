/*
 * Implements the shell commands that open help and internal pages and report where they ended up.
 * Each acts on the shell's current profile, calls into the browser and then prints the active tab,
 * read back from the profile's window and not from the request. "page" also prints what the page's
 * data source holds. RunHelpCommand() is not in the table returned here; the shell's own "help"
 * calls it when it is given an argument.
 */
#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_navigator_params.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/browser/ui/shell/shell_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/media_router/cast_dialog_no_sinks_view.h"
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"
#include "chrome/common/webui_url_constants.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/views/controls/button/button.h"
#include "url/gurl.h"

namespace {

using shell::Print;
using shell::PrintError;
using shell::Quoted;

// One cast dialog per profile, kept while the shell runs.
using CastDialogs =
    std::map<Profile*, std::unique_ptr<media_router::CastDialogNoSinksView>>;

// Where the profile's help and pages went: its last active tabbed window's
// active tab.
std::string DescribeActiveTab(Profile* profile) {
  Browser* browser = chrome::FindTabbedBrowser(profile, false);
  if (!browser)
    return "No window\n";
  const TabStripModel* tabs = browser->tab_strip_model();
  const content::WebContents* contents = tabs->GetActiveWebContents();
  if (!contents)
    return "No active tab\n";
  // active_index() counts from 0: index 0 of three tabs reads "1 of 3".
  return "Active tab " + std::to_string(tabs->active_index() + 1) + " of " +
         std::to_string(tabs->count()) + ": " +
         contents->GetLastCommittedURL().spec() + "\n";
}

// Strings and flags of a data source, sorted by key, one per line.
std::string DescribeDataSource(const content::WebUIDataSource& source) {
  std::string text = "Data source " + Quoted(source.GetSource()) + ":\n";
  for (const auto [key, value] : source.GetLocalizedStrings()) {
    // Null when the value is no string; it is then read as a flag, so GetBool() is not reached for
    // strings.
    const std::string* string = value.GetIfString();
    text += "  " + key + ": " +
            (string            ? Quoted(*string)
             : value.GetBool() ? "true"
                               : "false") +
            "\n";
  }
  return text;
}

bool ShowPage(BrowserShell& shell, std::string_view host) {
  const GURL url(std::string(chrome::kChromeUIScheme) + "://" +
                 std::string(host) + "/");
  Profile* profile = shell.profile();
  // The length test refuses text that holds more than a host. "help/x" parses as host "help" with
  // a path, and 4 against 6 characters gives it away before anything is opened.
  if (!url.is_valid() || url.host().size() != host.size() ||
      !ChromeWebUIControllerFactory::GetInstance()->UseWebUIForURL(profile,
                                                                   url)) {
    PrintError("page: no internal page " + Quoted(host));
    return false;
  }
  NavigateParams params(profile, url, ui::PAGE_TRANSITION_TYPED);
  params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
  Navigate(&params);
  // The source is looked up after the navigation and under the parsed host. Without contents or
  // without a source, the page counts as not opened.
  const content::WebUIDataSource* source =
      content::WebUIDataSource::Find(profile, url.host());
  if (!params.navigated_or_inserted_contents || !source) {
    PrintError("page: " + url.spec() + " did not open");
    return false;
  }
  Print(DescribeActiveTab(profile) + DescribeDataSource(*source));
  return true;
}

bool PressCastHelp(BrowserShell& shell, std::string_view) {
  Profile* profile = shell.profile();
  // A reference to the map's slot: operator[] creates an empty pointer for a new profile, and the
  // assignment below fills it in place, so later presses use the same dialog.
  std::unique_ptr<media_router::CastDialogNoSinksView>& dialog =
      shell.AreaState<CastDialogs>()[profile];
  if (!dialog) {
    dialog = std::make_unique<media_router::CastDialogNoSinksView>(profile);
    // Done once per dialog, and before help_icon() is first used below.
    dialog->SetHelpIconView();
  }
  dialog->help_icon()->NotifyClick();
  Print(DescribeActiveTab(profile));
  return true;
}

}  // namespace

bool RunHelpCommand(BrowserShell& shell, std::string_view argument) {
  int value = -1;
  // from_chars() skips no blanks and takes no plus sign. "3x" parses as 3 but leaves end short of
  // the text's end, "-1" parses and fails the sign test, and a number too large for int sets
  // error; all three are refused.
  const auto [end, error] = std::from_chars(
      argument.data(), argument.data() + argument.size(), value);
  if (error != std::errc() || end != argument.data() + argument.size() ||
      value < 0) {
    PrintError("help: SOURCE is a help source number (0 to 4), not " +
               Quoted(argument));
    return false;
  }
  // Sources above 4 go through too: the help command reports them.
  const auto source = static_cast<chrome::HelpSource>(value);
  Profile* profile = shell.profile();
  // The last active window takes the help if the profile has one; otherwise the profile alone is
  // passed on.
  if (Browser* browser = chrome::FindLastActiveWithProfile(profile))
    chrome::ShowHelp(browser, source);
  else
    chrome::ShowHelpForProfile(profile, source);
  Print(DescribeActiveTab(profile));
  return true;
}

// The argument kinds are checked by BrowserShell::RunLine(), so ShowPage() gets a trimmed,
// non-empty host and PressCastHelp() can ignore its argument.
ShellCommands HelpCommands() {
  return {
      {"page", "HOST", ShellCommand::Args::kRequired,
       "open chrome://HOST/ in a tab; show its data source's strings",
       &ShowPage},
      {"cast-help", nullptr, ShellCommand::Args::kNone,
       "press the help icon of the cast dialog (no receivers found)",
       &PressCastHelp},
  };
}
