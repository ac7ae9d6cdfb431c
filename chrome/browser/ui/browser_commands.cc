/*
 * Runs a window's commands by id and carries out the new-window and new-tab ones. The functions
 * taking a command id only forward to the window's BrowserCommandController, which decides whether
 * the id is supported, enabled and handled. The window openers choose a profile and share
 * NewEmptyWindowWithNewTab, which fills its window through NewTab and so through Navigate.
 */
#include "chrome/browser/ui/browser_commands.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/common/webui_url_constants.h"
#include "url/gurl.h"

namespace chrome {

bool IsCommandEnabled(Browser* browser, int command) {
  return browser->command_controller()->IsCommandEnabled(command);
}

bool SupportsCommand(Browser* browser, int command) {
  return browser->command_controller()->SupportsCommand(command);
}

bool ExecuteCommand(Browser* browser, int command, base::TimeTicks time_stamp) {
  return browser->command_controller()->ExecuteCommand(command, time_stamp);
}

bool ExecuteCommandWithDisposition(Browser* browser,
                                   int command,
                                   WindowOpenDisposition disposition) {
  return browser->command_controller()->ExecuteCommandWithDisposition(
      command, disposition);
}

Browser* NewEmptyWindowWithNewTab(Profile* profile) {
  Browser* browser = Browser::Create(Browser::CreateParams(profile, true));
  // Create gives null for a profile that cannot have windows, such as a system profile, and
  // callers get that null passed on.
  if (!browser)
    return nullptr;
  NewTab(browser);
  browser->window()->Show();
  return browser;
}

void NewWindow(Browser* browser) {
  // A guest session's windows all belong to its off-the-record profile.
  Profile* profile = browser->profile();
  NewEmptyWindowWithNewTab(
      profile->IsGuestSession() ? profile : profile->GetOriginalProfile());
}

// Starting from the original profile lets |profile| itself be off the record; true creates the
// off-the-record profile when there is none yet.
void NewIncognitoWindow(Profile* profile) {
  NewEmptyWindowWithNewTab(
      profile->GetOriginalProfile()->GetPrimaryOTRProfile(true));
}

void NewTab(Browser* browser) {
  NavigateParams params(browser, GURL(kChromeUINewTabURL),
                        ui::PAGE_TRANSITION_TYPED);
  params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
  // A tab that went to another window brings that window forward.
  params.window_action = NavigateParams::SHOW_WINDOW;
  Navigate(&params);
}

}  // namespace chrome
