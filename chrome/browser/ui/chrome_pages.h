// Commands that open the browser's own pages and the vendor's.
#ifndef CHROME_BROWSER_UI_CHROME_PAGES_H_
#define CHROME_BROWSER_UI_CHROME_PAGES_H_

#include <string_view>

class Browser;
class Profile;

namespace chrome {

// Where a request for help comes from. The type is fixed so that any value
// of it, known or not, can reach ShowHelp.
enum HelpSource : int {
  // The keyboard help command.
  HELP_SOURCE_KEYBOARD = 0,
  // The Help menu's item and its shortcut.
  HELP_SOURCE_MENU = 1,
  // The menu of the HID devices' tray icon.
  HELP_SOURCE_WEBHID = 2,
  // The settings page's About section.
  HELP_SOURCE_WEBUI = 3,
  // The menu of the USB devices' tray icon.
  HELP_SOURCE_WEBUSB = 4,
};

// The help page for |source| in a singleton tab of |browser|.
void ShowHelp(Browser* browser, HelpSource source);
// The same in a tabbed window of |profile|, opened when there is none.
void ShowHelpForProfile(Profile* profile, HelpSource source);
// A new window of |profile| showing the help page for |source|.
void OpenHelpWindow(Profile* profile, HelpSource source);

// The extension store, in a tab of |browser|. |utm_source| names where the
// command came from.
void ShowWebStore(Browser* browser, const std::string_view& utm_source);

void ShowSettings(Browser* browser);
// The extensions page, in a tab of |browser|.
void ShowExtensions(Browser* browser);
void ShowAboutChrome(Browser* browser);
void ShowManagementPage(Browser* browser);

// zuv: records "ShowFeedback", opens this installation's feedback page in a
// singleton tab of |browser|.
void ShowFeedback(Browser* browser);  // zuv:
// zuv: records "ShowTarvelWebsite", opens the vendor's web site in a
// singleton tab of |browser|.
void ShowTarvelWebsite(Browser* browser);  // zuv:

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_CHROME_PAGES_H_
