/*
 * Keeps track of which commands a browser window offers and carries them out. command_updater_
 * holds the enabled states: InitCommandState() fills them at construction, and fullscreen or tab
 * changes recompute those that depend on the tab strip. ExecuteCommand() leads to
 * ExecuteCommandWithDisposition(), which checks these states before its switch calls the function
 * for the command. A new command therefore needs both a state set here and a case in the switch.
 */
#include "chrome/browser/ui/browser_command_controller.h"

#include "base/logging.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

namespace chrome {

BrowserCommandController::BrowserCommandController(Browser* browser)
    : browser_(browser), command_updater_(nullptr) {
  // The browser's tab strip and window must exist by now: the first is observed here, and
  // InitCommandState() asks the window about fullscreen.
  browser_->tab_strip_model()->AddObserver(this);
  InitCommandState();
}

BrowserCommandController::~BrowserCommandController() {
  // Needs a living tab strip, which is why Browser's destructor resets the controller before it.
  browser_->tab_strip_model()->RemoveObserver(this);
}

bool BrowserCommandController::SupportsCommand(int id) const {
  return command_updater_.SupportsCommand(id);
}

bool BrowserCommandController::IsCommandEnabled(int id) const {
  return command_updater_.IsCommandEnabled(id);
}

bool BrowserCommandController::ExecuteCommand(int id,
                                              base::TimeTicks time_stamp) {
  return ExecuteCommandWithDisposition(id, WindowOpenDisposition::CURRENT_TAB,
                                       time_stamp);
}

// The result tells whether the command was accepted, not whether it did something. False means
// unsupported or disabled; an enabled command gives true even without an active tab or a case of
// its own.
bool BrowserCommandController::ExecuteCommandWithDisposition(
    int id,
    WindowOpenDisposition disposition,
    base::TimeTicks time_stamp) {
  if (!SupportsCommand(id) || !IsCommandEnabled(id))
    return false;
  // No command runs before the window has an active tab.
  if (browser_->tab_strip_model()->active_index() == TabStripModel::kNoTab)
    return true;

  switch (id) {
    case IDC_NEW_WINDOW:
      NewWindow(browser_);
      break;
    case IDC_NEW_INCOGNITO_WINDOW:
      NewIncognitoWindow(browser_->profile());
      break;
    case IDC_NEW_TAB:
      NewTab(browser_);
      break;

    // Editing acts on the page's selection; there is no page text here.
    case IDC_CUT:
    case IDC_COPY:
    case IDC_PASTE:
      // Leaving the switch here keeps the three editing commands from reaching the warning in the
      // default case; they still count as handled.
      break;

    case IDC_OPTIONS:
      ShowSettings(browser_);
      break;
    case IDC_ABOUT:
      ShowAboutChrome(browser_);
      break;
    case IDC_HELP_PAGE_VIA_KEYBOARD:
      ShowHelp(browser_, HELP_SOURCE_KEYBOARD);
      break;
    case IDC_HELP_PAGE_VIA_MENU:
      ShowHelp(browser_, HELP_SOURCE_MENU);
      break;
    case IDC_ZUV_FEEDBACK:  // zuv:
      ShowFeedback(browser_);
      break;
    case IDC_ZUV_WEBSITE:  // zuv:
      ShowTarvelWebsite(browser_);
      break;
    case IDC_SHOW_MANAGEMENT_PAGE:
      ShowManagementPage(browser_);
      break;
    case IDC_EXTENSIONS_SUBMENU_MANAGE_EXTENSIONS:
      ShowExtensions(browser_);
      break;
    case IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE:
      ShowWebStore(browser_, "ext_app_menu");
      break;

    default:
      // Reached by a command that is enabled but has no case above.
      LOG(WARNING) << "Received unimplemented command: " << id;
      break;
  }
  return true;
}

// For a command that follows the tab strip, the state set here lasts only until the next
// UpdateCommandsForFullscreenMode(). IDC_ABOUT enabled in a popup, say, is disabled again by the
// next tab-blocked change.
void BrowserCommandController::UpdateCommandEnabled(int id, bool state) {
  command_updater_.UpdateCommandEnabled(id, state);
}

// To be called once the window reports its new state, because the update reads IsFullscreen()
// rather than being told the mode.
void BrowserCommandController::FullscreenStateChanged() {
  UpdateCommandsForFullscreenMode();
}

void BrowserCommandController::TabBlockedStateChanged(
    content::WebContents* contents,
    int index) {
  UpdateCommandsForFullscreenMode();
}

// The commands set directly here do not depend on the window's type or on fullscreen, so a popup
// can still open a new window or tab. The two calls at the end add those that depend on the
// profile and on the tab strip.
void BrowserCommandController::InitCommandState() {
  command_updater_.UpdateCommandEnabled(IDC_NEW_WINDOW, true);
  command_updater_.UpdateCommandEnabled(IDC_NEW_TAB, true);
  command_updater_.UpdateCommandEnabled(IDC_CUT, true);
  command_updater_.UpdateCommandEnabled(IDC_COPY, true);
  command_updater_.UpdateCommandEnabled(IDC_PASTE, true);
  command_updater_.UpdateCommandEnabled(IDC_SHOW_MANAGEMENT_PAGE, true);
  UpdateCommandsForIncognitoAvailability();
  UpdateCommandsForFullscreenMode();
}

void BrowserCommandController::UpdateCommandsForIncognitoAvailability() {
  // A guest session has no incognito window of its own.
  command_updater_.UpdateCommandEnabled(IDC_NEW_INCOGNITO_WINDOW,
                                        !browser_->profile()->IsGuestSession());
}

// One answer decides all eight commands. A popup or app window has no tab strip, so they are off
// there even outside fullscreen; a normal window loses them in fullscreen and gets them back on
// the update after leaving it.
void BrowserCommandController::UpdateCommandsForFullscreenMode() {
  // The main window's commands need the tab strip.
  const bool show_main_ui =
      browser_->SupportsWindowFeature(Browser::FEATURE_TABSTRIP);
  command_updater_.UpdateCommandEnabled(IDC_OPTIONS, show_main_ui);
  command_updater_.UpdateCommandEnabled(IDC_ABOUT, show_main_ui);
  // zuv: the vendor's two commands, enabled with About.
  for (int id : {IDC_ZUV_FEEDBACK, IDC_ZUV_WEBSITE})
    command_updater_.UpdateCommandEnabled(id, show_main_ui);
  command_updater_.UpdateCommandEnabled(IDC_HELP_PAGE_VIA_KEYBOARD,
                                        show_main_ui);
  command_updater_.UpdateCommandEnabled(IDC_HELP_PAGE_VIA_MENU, show_main_ui);
  command_updater_.UpdateCommandEnabled(
      IDC_EXTENSIONS_SUBMENU_MANAGE_EXTENSIONS, show_main_ui);
  command_updater_.UpdateCommandEnabled(IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE,
                                        show_main_ui);
}

}  // namespace chrome
