// Opening an address in one tab only.
#ifndef CHROME_BROWSER_UI_SINGLETON_TABS_H_
#define CHROME_BROWSER_UI_SINGLETON_TABS_H_

#include "chrome/browser/ui/browser_navigator_params.h"

class Browser;
class Profile;
class GURL;

// Selects the tab of |browser| that shows |url|, else opens |url| in a new
// foreground tab of it; the window is shown.
void ShowSingletonTab(Browser* browser, const GURL& url);
// The same in a tabbed window of |profile|, which is opened when there is
// none.
void ShowSingletonTab(Profile* profile, const GURL& url);

// As ShowSingletonTab with |path_behavior|, except that when no tab shows
// |url| and the active tab shows the new-tab page ("chrome://newtab/" or the
// instant one) or "about:blank", |url| loads in that tab.
void ShowSingletonTabOverwritingNTP(Browser* browser,
                                    const GURL& url,
                                    NavigateParams::PathBehavior path_behavior);
void ShowSingletonTabOverwritingNTP(NavigateParams* params);

// The params ShowSingletonTab navigates with.
NavigateParams GetSingletonTabNavigateParams(Browser* browser, const GURL& url);

// The index of the tab of |params.browser| that |params| (a SINGLETON_TAB
// navigation) selects; -1 when none.
int GetIndexOfExistingTab(Browser* browser, const NavigateParams& params);

#endif  // CHROME_BROWSER_UI_SINGLETON_TABS_H_
