/*
 * Implements the shell commands that inspect and drive browser windows: the main menu and its
 * items, tabs, new windows, fullscreen and the recorded user actions. WindowCommands() returns a
 * table that ties names and argument rules to handlers; a handler takes the shell and the argument
 * text, reports through Print or PrintError and returns whether it succeeded. Apart from the
 * action log nothing is kept between commands: the target window is looked up in BrowserList and
 * the menu model is built afresh each time. Window and tab numbers are therefore positions at the
 * time of printing and can shift when something opens or closes.
 */
#include <algorithm>
#include <charconv>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/bind.h"
#include "base/metrics/user_metrics.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/browser/ui/shell/shell_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/toolbar/app_menu_model.h"
#include "chrome/common/webui_url_constants.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/models/button_menu_item_model.h"
#include "url/gurl.h"

namespace {

using shell::Print;
using shell::PrintError;
using shell::Quoted;

// The names "command NAME" takes, with or without the "IDC_" prefix and in
// any case. An area whose commands join the menu adds its own here.
constexpr struct {
  int id;
  // Stored in upper case with the prefix, because ParseCommandId brings the typed text to that
  // form before it compares.
  const char* name;
} kCommandNames[] = {
    {IDC_ZUV_FEEDBACK, "IDC_ZUV_FEEDBACK"},  // zuv:
    {IDC_ZUV_WEBSITE, "IDC_ZUV_WEBSITE"},    // zuv:
    {IDC_NEW_WINDOW, "IDC_NEW_WINDOW"},
    {IDC_NEW_INCOGNITO_WINDOW, "IDC_NEW_INCOGNITO_WINDOW"},
    {IDC_NEW_TAB, "IDC_NEW_TAB"},
    {IDC_CUT, "IDC_CUT"},
    {IDC_COPY, "IDC_COPY"},
    {IDC_PASTE, "IDC_PASTE"},
    {IDC_OPTIONS, "IDC_OPTIONS"},
    {IDC_ABOUT, "IDC_ABOUT"},
    {IDC_SHOW_MANAGEMENT_PAGE, "IDC_SHOW_MANAGEMENT_PAGE"},
    {IDC_EXTENSIONS_SUBMENU_MANAGE_EXTENSIONS,
     "IDC_EXTENSIONS_SUBMENU_MANAGE_EXTENSIONS"},
    {IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE,
     "IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE"},
};

// The words "open" takes as its second argument, matched exactly and in lower case. The error text
// in Open and the help text in WindowCommands() repeat them by hand, so a new entry has to be
// added in those places too.
constexpr struct {
  const char* name;
  WindowOpenDisposition disposition;
} kDispositions[] = {
    {"current-tab", WindowOpenDisposition::CURRENT_TAB},
    {"singleton-tab", WindowOpenDisposition::SINGLETON_TAB},
    {"new-foreground-tab", WindowOpenDisposition::NEW_FOREGROUND_TAB},
    {"new-background-tab", WindowOpenDisposition::NEW_BACKGROUND_TAB},
    {"new-window", WindowOpenDisposition::NEW_WINDOW},
};

// The user actions recorded since the shell started, in order.
class ActionLog {
 public:
  static ActionLog& Get() {
    // Created on first use and not deleted: the callback registered in the constructor keeps a raw
    // pointer to the log, so the log has to outlive any action that may still be recorded.
    static ActionLog* log = new ActionLog();
    return *log;
  }
  // Returns a copy made under the lock, so that the caller can walk it while further actions are
  // being appended.
  std::vector<std::string> actions() {
    std::lock_guard<std::mutex> hold(lock_);
    return actions_;
  }

 private:
  ActionLog() {
    // The lambda captures nothing; the log is bound as its first argument and the action's name
    // arrives as the second.
    base::AddActionCallback(base::BindRepeating(
        [](ActionLog* log, const std::string& action) {
          std::lock_guard<std::mutex> hold(log->lock_);
          log->actions_.push_back(action);
        },
        this));
  }

  // Guards |actions_|, which the callback appends to and actions() copies.
  std::mutex lock_;
  std::vector<std::string> actions_;
};

// A positive decimal number, else nothing.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end test is what rejects
  // "12x", which would otherwise count as 12. Empty text, " 3" and "+3" fail with an error, as
  // does a value too large for int; "0" and "-4" parse and are turned away by the last test.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0)
    return std::nullopt;
  return value;
}

// |url|'s text with control characters percent-escaped, so that an address
// of a scheme kept as written cannot move the cursor or forge a line.
std::string Shown(const GURL& url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : url.spec()) {
    // A plain char may be signed. Without the cast a byte from 0x80 up, as in UTF-8 text, could be
    // negative, pass the "< 0x20" test and index kHex out of range.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      text += '%';
      // High digit first: a newline, 0x0A, becomes "%0A", and 0x7F becomes "%7F".
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    } else {
      text += c;
    }
  }
  return text;
}

// 1-based, in the order of BrowserList.
int WindowNumber(const Browser* browser) {
  const BrowserList* list = BrowserList::GetInstance();
  for (size_t i = 0; i < list->size(); ++i) {
    if (list->get(i) == browser)
      return static_cast<int>(i) + 1;
  }
  // Numbers start at 1, so 0 stands for a browser that is not in the list.
  return 0;
}

// Gives text such as "window 2 (popup, Default, incognito, fullscreen)". It needs a live browser
// with a window, so a caller about to close the window has to call this first.
std::string DescribeWindow(const Browser* browser) {
  const char* kind = browser->is_type_normal()  ? "normal"
                     : browser->is_type_popup() ? "popup"
                                                : "app";
  Profile* profile = browser->profile();
  std::string text = "window " + std::to_string(WindowNumber(browser)) + " (" +
                     kind + ", " + profile->GetPath().BaseName().value();
  // Guest is tested before off-the-record because a guest session can be both; the other order
  // would label it incognito.
  if (profile->IsGuestSession())
    text += ", guest";
  else if (profile->IsOffTheRecord())
    text += ", incognito";
  if (browser->window()->IsFullscreen())
    text += ", fullscreen";
  return text + ")";
}

// The window the commands act on: the one active most recently.
Browser* ActiveWindow(const char* command) {
  // With no window the error is printed here under the caller's command name, so callers only have
  // to return false on null.
  Browser* browser = BrowserList::GetInstance()->GetLastActive();
  if (!browser)
    PrintError(std::string(command) + ": no window is open");
  return browser;
}

// "Active window N (...), tab I of C: URL", or "Opened ..." with |lead|.
std::string DescribeActiveTab(const Browser* browser,
                              const char* lead = "Active") {
  const TabStripModel* tabs = browser->tab_strip_model();
  const content::WebContents* contents = tabs->GetActiveWebContents();
  const std::string window = std::string(lead) + " " + DescribeWindow(browser);
  if (!contents)
    return window + ": no active tab\n";
  // Indices count from 0 but are printed from 1, the numbering that select-tab and close-tab
  // accept.
  return window + ", tab " + std::to_string(tabs->active_index() + 1) + " of " +
         std::to_string(tabs->count()) + ": " + Shown(contents->GetURL()) +
         "\n";
}

// Appends one line per item to |text| and calls itself for submenus with four more spaces of
// indent. A row of buttons stays on one line: a row labelled "Edit" with id 10 and an empty item
// label gives "10 Edit: [11 Cut] [12 Copy, disabled]".
void DescribeMenu(const ui::MenuModel& model,
                  const std::string& indent,
                  std::string* text) {
  if (model.GetItemCount() == 0)
    *text += indent + "(empty)\n";
  for (size_t i = 0; i < model.GetItemCount(); ++i) {
    const ui::MenuModel::ItemType type = model.GetTypeAt(i);
    if (type == ui::MenuModel::TYPE_SEPARATOR) {
      *text += indent + "----\n";
      continue;
    }
    std::string line = indent + std::to_string(model.GetCommandIdAt(i)) + " " +
                       base::UTF16ToUTF8(model.GetLabelAt(i));
    // For a row the state is shown per button, and the row itself never gets the "(disabled)"
    // mark, which belongs to the other branch.
    if (const ui::ButtonMenuItemModel* row = model.GetButtonMenuItemAt(i)) {
      line += base::UTF16ToUTF8(row->label()) + ":";
      for (size_t b = 0; b < row->GetItemCount(); ++b) {
        line += " [" + std::to_string(row->GetCommandIdAt(b)) + " " +
                base::UTF16ToUTF8(row->GetLabelAt(b)) +
                (row->IsEnabledAt(b) ? "" : ", disabled") + "]";
      }
    } else if (!model.IsEnabledAt(i)) {
      line += " (disabled)";
    }
    *text += line + "\n";
    // The submenu's items come right below its own line, also when that item is disabled.
    if (type == ui::MenuModel::TYPE_SUBMENU)
      DescribeMenu(*model.GetSubmenuModelAt(i), indent + "    ", text);
  }
}

// Finds |id| among the items of |model|, its rows and submenus: its label
// and enabled state.
bool FindMenuCommand(const ui::MenuModel& model,
                     int id,
                     std::u16string* label,
                     bool* enabled) {
  // The search goes in menu order and enters a submenu before moving on to the next item, so the
  // first match wins if an id occurs twice. |label| and |enabled| are written only on a match.
  for (size_t i = 0; i < model.GetItemCount(); ++i) {
    const ui::MenuModel::ItemType type = model.GetTypeAt(i);
    // The type test keeps the id of a submenu's own item, which DescribeMenu prints as well, from
    // being taken for a command that can be run.
    if (type == ui::MenuModel::TYPE_COMMAND && model.GetCommandIdAt(i) == id) {
      *label = model.GetLabelAt(i);
      *enabled = model.IsEnabledAt(i);
      return true;
    }
    if (const ui::ButtonMenuItemModel* row = model.GetButtonMenuItemAt(i)) {
      for (size_t b = 0; b < row->GetItemCount(); ++b) {
        if (row->GetCommandIdAt(b) == id) {
          *label = row->GetLabelAt(b);
          *enabled = row->IsEnabledAt(b);
          return true;
        }
      }
    }
    if (type == ui::MenuModel::TYPE_SUBMENU &&
        FindMenuCommand(*model.GetSubmenuModelAt(i), id, label, enabled)) {
      return true;
    }
  }
  return false;
}

// Tries a number first, then a name: "zuv_feedback" becomes "ZUV_FEEDBACK", gains the prefix and
// matches "IDC_ZUV_FEEDBACK". A number is returned without a look at kCommandNames, so ids without
// a name there work too; whether the menu holds the id is for RunCommand to find out.
std::optional<int> ParseCommandId(std::string_view text) {
  if (std::optional<int> id = ParseNumber(text))
    return id;
  std::string name = base::ToUpperASCII(text);
  if (!name.starts_with("IDC_"))
    name = "IDC_" + name;
  for (const auto& command : kCommandNames) {
    if (name == command.name)
      return command.id;
  }
  return std::nullopt;
}

bool ShowMenu(BrowserShell& shell, std::string_view) {
  Browser* browser = ActiveWindow("menu");
  if (!browser)
    return false;
  // Init() fills the model and so has to come before any item is read. RunCommand builds its model
  // the same way, so the ids listed here are the ones it searches.
  AppMenuModel model(browser);
  model.Init();
  std::string text = "Menu of " + DescribeWindow(browser) + ":\n";
  DescribeMenu(model, "  ", &text);
  Print(text);
  return true;
}

// Runs a command only if the active window's menu holds it and has it enabled. The argument is
// parsed before a window is looked for, so an unknown name is reported as such even when no window
// is open.
bool RunCommand(BrowserShell& shell, std::string_view argument) {
  const std::optional<int> id = ParseCommandId(argument);
  if (!id) {
    PrintError("command: " + Quoted(argument) +
               " is neither a command id nor a command name");
    return false;
  }
  Browser* browser = ActiveWindow("command");
  if (!browser)
    return false;
  AppMenuModel model(browser);
  model.Init();
  std::u16string label;
  bool enabled = false;
  // Messages carry the numeric id, also when the command was given by name.
  const std::string name = std::to_string(*id);
  if (!FindMenuCommand(model, *id, &label, &enabled)) {
    PrintError("command: " + name + " is not in the menu of " +
               DescribeWindow(browser));
    return false;
  }
  const std::string item = name + " " + Quoted(base::UTF16ToUTF8(label));
  if (!enabled) {
    PrintError("command: " + item + " is disabled in " +
               DescribeWindow(browser));
    return false;
  }
  // As a click on the item does. The command may open or close windows.
  model.ExecuteCommand(*id, 0);
  std::string text = "Ran " + item + "\n";
  // The window is looked up again because |browser| may no longer exist after the command. If no
  // window is left, only the "Ran" line is printed.
  if (Browser* active = BrowserList::GetInstance()->GetLastActive())
    text += DescribeActiveTab(active);
  Print(text);
  return true;
}

bool ListTabs(BrowserShell& shell, std::string_view) {
  const BrowserList* list = BrowserList::GetInstance();
  if (list->empty()) {
    Print("No window is open\n");
    // Having no window is a valid answer to a listing, so this counts as success, unlike in the
    // commands that need a window to act on.
    return true;
  }
  std::string text = "Windows:\n";
  for (const Browser* browser : *list) {
    // Stars appear at two levels: one for the window active most recently and, further in, one for
    // the active tab of each window, so windows in the background have a starred tab too.
    text += (browser == list->GetLastActive() ? "* " : "  ") +
            DescribeWindow(browser) + "\n";
    const TabStripModel* tabs = browser->tab_strip_model();
    if (tabs->empty())
      text += "      (no tab)\n";
    for (int i = 0; i < tabs->count(); ++i) {
      const content::WebContents* contents = tabs->GetWebContentsAt(i);
      const std::string url = Shown(contents->GetURL());
      const std::string title = base::UTF16ToUTF8(contents->GetTitle());
      // A title equal to the printed address is left out, as it would only repeat it.
      text += std::string(i == tabs->active_index() ? "    * " : "      ") +
              std::to_string(i + 1) + " " + url +
              (title == url ? "" : " " + Quoted(title)) + "\n";
    }
  }
  Print(text);
  return true;
}

// Chooses creation parameters by |kind|, creates the window, loads the new-tab page in it and then
// shows it. The shell's profile is used except for incognito and guest, which bring their own.
bool NewWindowCommand(BrowserShell& shell, std::string_view kind) {
  Profile* profile = shell.profile();
  // Serves "normal" as it is; the branches below replace it or reject the word.
  Browser::CreateParams params(profile, true);
  if (kind == "popup") {
    params = Browser::CreateParams(Browser::TYPE_POPUP, profile, true);
  } else if (kind == "app") {
    params =
        Browser::CreateParams::CreateForApp("shell-app", true, profile, true);
  } else if (kind == "incognito") {
    // Going through the original profile makes this work when the shell's own profile is already
    // off the record. The argument true asks for the incognito profile to be created if there is
    // none yet.
    params = Browser::CreateParams(
        profile->GetOriginalProfile()->GetPrimaryOTRProfile(true), true);
  } else if (kind == "guest") {
    Profile* guest = g_browser_process->profile_manager()->GetGuestProfile();
    if (!guest) {
      PrintError("new-window: the guest profile cannot be made");
      return false;
    }
    params = Browser::CreateParams(guest, true);
  } else if (kind != "normal") {
    PrintError(
        "new-window: KIND is normal, popup, app, incognito or guest, "
        "not " +
        Quoted(kind));
    return false;
  }
  Browser* browser = Browser::Create(params);
  // Creation can fail for a profile, and everything below dereferences the browser.
  if (!browser) {
    PrintError("new-window: no window can be opened for this profile");
    return false;
  }
  // The window's own first tab, whatever its kind.
  NavigateParams navigate(browser, GURL(chrome::kChromeUINewTabURL),
                          ui::PAGE_TRANSITION_TYPED);
  navigate.disposition = WindowOpenDisposition::CURRENT_TAB;
  Navigate(&navigate);
  browser->window()->Show();
  // Describes the new window itself and not the last active one, so the report does not depend on
  // which window has the focus.
  Print(DescribeActiveTab(browser, "Opened"));
  return true;
}

// Parses the address and the optional disposition, navigates, and then reports from what Navigate
// wrote back into |params|, since the page may have landed in another tab or window than the
// active one.
bool Open(BrowserShell& shell, std::string_view argument) {
  const std::vector<std::string_view> words = shell::SplitWords(argument);
  if (words.size() > 2) {
    PrintError("open: expected URL [DISPOSITION]");
    return false;
  }
  // Relies on there being at least one word; the command is registered with Args::kRequired.
  const GURL url(words[0]);
  if (!url.is_valid()) {
    PrintError("open: " + Quoted(words[0]) + " is not a valid address");
    return false;
  }
  WindowOpenDisposition disposition = WindowOpenDisposition::CURRENT_TAB;
  if (words.size() == 2) {
    const auto* entry =
        std::find_if(std::begin(kDispositions), std::end(kDispositions),
                     [&](const auto& entry) { return words[1] == entry.name; });
    if (entry == std::end(kDispositions)) {
      PrintError(
          "open: DISPOSITION is current-tab, singleton-tab, "
          "new-foreground-tab, new-background-tab or new-window, not " +
          Quoted(words[1]));
      return false;
    }
    disposition = entry->disposition;
  }
  // In the active window; without one, in a window of the current profile.
  Browser* browser = BrowserList::GetInstance()->GetLastActive();
  NavigateParams params =
      browser ? NavigateParams(browser, url, ui::PAGE_TRANSITION_TYPED)
              : NavigateParams(shell.profile(), url, ui::PAGE_TRANSITION_TYPED);
  params.disposition = disposition;
  Navigate(&params);
  // Navigate fills this in with the tab it used. Null means that no tab took the address, so the
  // report below, which needs both the tab and its window, has to be skipped.
  if (!params.navigated_or_inserted_contents) {
    PrintError("open: " + Shown(url) + " was not opened");
    return false;
  }
  // Taken from |params| and not from |browser|, which is null if no window was open and is the
  // wrong one after "new-window".
  const TabStripModel* tabs = params.browser->tab_strip_model();
  Print("Opened " + Shown(url) + " in " + DescribeWindow(params.browser) +
        ", tab " +
        std::to_string(
            tabs->GetIndexOfWebContents(params.navigated_or_inserted_contents) +
            1) +
        "\n");
  return true;
}

// The tab number |argument| of the active window, as an index; else nothing
// (reported).
std::optional<int> ParseTab(const char* command,
                            Browser* browser,
                            std::string_view argument) {
  const std::optional<int> number = ParseNumber(argument);
  // Accepts 1 up to the number of tabs: with three tabs "3" gives index 2, while "4", "0" and "x"
  // are reported. In an empty window no number is accepted.
  if (!number || *number > browser->tab_strip_model()->count()) {
    PrintError(std::string(command) + ": " + DescribeWindow(browser) +
               " has no tab " + Quoted(argument));
    return std::nullopt;
  }
  return *number - 1;
}

bool SelectTab(BrowserShell& shell, std::string_view argument) {
  Browser* browser = ActiveWindow("select-tab");
  if (!browser)
    return false;
  const std::optional<int> index = ParseTab("select-tab", browser, argument);
  if (!index)
    return false;
  // The range has been checked by ParseTab; ActivateTabAt ignores a bad index without a word, and
  // the user would see no error.
  browser->tab_strip_model()->ActivateTabAt(*index);
  Print(DescribeActiveTab(browser));
  return true;
}

bool CloseTab(BrowserShell& shell, std::string_view argument) {
  Browser* browser = ActiveWindow("close-tab");
  if (!browser)
    return false;
  const std::optional<int> index = ParseTab("close-tab", browser, argument);
  if (!index)
    return false;
  TabStripModel* tabs = browser->tab_strip_model();
  // This only takes the tab out of the strip. An emptied window stays open until it is closed
  // explicitly below.
  tabs->CloseWebContentsAt(*index);
  if (!tabs->empty()) {
    Print(DescribeActiveTab(browser));
    return true;
  }
  // A window closes with its last tab.
  const std::string window = DescribeWindow(browser);
  // Closing can destroy |browser|, so its description is taken beforehand and the active window is
  // looked up afresh afterwards.
  browser->window()->Close();
  std::string text = "Closed " + window + " with its last tab\n";
  if (Browser* active = BrowserList::GetInstance()->GetLastActive())
    text += DescribeActiveTab(active);
  Print(text);
  return true;
}

bool Fullscreen(BrowserShell& shell, std::string_view argument) {
  if (argument != "on" && argument != "off") {
    PrintError("fullscreen: expected on or off, not " + Quoted(argument));
    return false;
  }
  Browser* browser = ActiveWindow("fullscreen");
  if (!browser)
    return false;
  // The argument is known to be "on" or "off" by now, so a failed comparison can only mean "off".
  browser->window()->SetFullscreen(argument == "on");
  Print(DescribeActiveTab(browser));
  return true;
}

bool ListActions(BrowserShell& shell, std::string_view) {
  // Works on a copy, so the count in the heading matches the lines below it even if an action is
  // recorded meanwhile.
  const std::vector<std::string> actions = ActionLog::Get().actions();
  std::string text = "User actions (" + std::to_string(actions.size()) + "):\n";
  for (const std::string& action : actions)
    text += "  " + action + "\n";
  Print(text);
  return true;
}

}  // namespace

// An entry holds the name, the argument's placeholder or null, whether an argument is taken, the
// help text and the handler. Handlers listed with Args::kNone leave their text parameter unnamed
// and unused. A new command needs a handler of the same signature and an entry here.
ShellCommands WindowCommands() {
  // Actions are logged from the shell's start on.
  ActionLog::Get();
  using Args = ShellCommand::Args;
  return {
      {"menu", nullptr, Args::kNone,
       "show the active window's main menu: ids, labels, separators, "
       "disabled items",
       &ShowMenu},
      {"command", "ID|NAME", Args::kRequired,
       "choose a command of the active window's menu by id (20001) or name "
       "(IDC_ZUV_FEEDBACK, zuv_feedback)",
       &RunCommand},
      {"tabs", nullptr, Args::kNone,
       "list the windows and their tabs; * marks the active ones", &ListTabs},
      {"new-window", "KIND", Args::kRequired,
       "open a window (normal, popup, app, incognito or guest) with the "
       "new-tab "
       "page",
       &NewWindowCommand},
      {"open", "URL [DISPOSITION]", Args::kRequired,
       "open URL in the active window: current-tab (default), singleton-tab, "
       "new-foreground-tab, new-background-tab or new-window",
       &Open},
      {"select-tab", "N", Args::kRequired,
       "make tab N (from 1) of the active window active", &SelectTab},
      {"close-tab", "N", Args::kRequired,
       "close tab N of the active window (the window closes with its last "
       "tab)",
       &CloseTab},
      {"fullscreen", "on|off", Args::kRequired,
       "put the active window in or out of fullscreen", &Fullscreen},
      {"actions", nullptr, Args::kNone,
       "list the user actions recorded since the shell started", &ListActions},
  };
}
