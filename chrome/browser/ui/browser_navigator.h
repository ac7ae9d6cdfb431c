// Opens an address in a tab or window according to NavigateParams.
#ifndef CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_
#define CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_

#include "chrome/browser/ui/browser_navigator_params.h"

// Dispositions:
//  CURRENT_TAB: the active tab of the window loads the address (a new tab
//    when the window has none).
//  SINGLETON_TAB: a tab of a tabbed window that already shows the address
//    (see NavigateParams::PathBehavior) is activated; else as
//    NEW_FOREGROUND_TAB.
//  NEW_FOREGROUND_TAB, NEW_BACKGROUND_TAB: a new tab, active or not.
//  NEW_WINDOW: a new tabbed window of the profile.
// Tab dispositions from a window without a tab strip, and params made for a
// profile, use the profile's last active tabbed window, opening one when
// there is none. An invalid address, or another disposition, navigates
// nothing (params->browser and navigated_or_inserted_contents end null).
void Navigate(NavigateParams* params);

#endif  // CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_
