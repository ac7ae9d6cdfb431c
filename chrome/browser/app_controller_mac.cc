/*
 * Runs a menu-bar command for a profile. Help is shown in the profile's last active window, which
 * is first brought to the front, or in a new help window when the profile has none.
 */
#include "chrome/browser/app_controller_mac.h"

#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/chrome_pages.h"

namespace {

// The profile's last active window, activated; null when it has none.
Browser* ActivateBrowser(Profile* profile) {
  Browser* browser = chrome::FindLastActiveWithProfile(profile);
  if (browser)
    browser->window()->Activate();
  return browser;
}

}  // namespace

bool AppController::ExecuteCommand(int command_id, Profile* profile) {
  switch (command_id) {
    case IDC_HELP_PAGE_VIA_MENU:
      if (Browser* browser = ActivateBrowser(profile))
        chrome::ShowHelp(browser, chrome::HELP_SOURCE_MENU);
      else
        chrome::OpenHelpWindow(profile, chrome::HELP_SOURCE_MENU);
      return true;
  }
  // Tells the caller that the command is still unhandled.
  return false;
}
