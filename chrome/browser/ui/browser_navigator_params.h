// What Navigate opens, where and how.
#ifndef CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_
#define CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_

#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

class Browser;
class Profile;

namespace content {
class WebContents;
}  // namespace content

struct NavigateParams {
  // Navigates in or from |browser|; its profile is the initiating one.
  NavigateParams(Browser* browser,
                 const GURL& url,
                 ui::PageTransition transition);
  // Navigates in a window of |profile| that Navigate picks or opens.
  NavigateParams(Profile* profile,
                 const GURL& url,
                 ui::PageTransition transition);
  NavigateParams(const NavigateParams& other);
  NavigateParams& operator=(const NavigateParams& other);
  ~NavigateParams();

  GURL url;
  ui::PageTransition transition;
  WindowOpenDisposition disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;

  // The window to navigate in or from; on return, the window navigated in
  // (null when nothing was navigated).
  Browser* browser = nullptr;
  Profile* initiating_profile = nullptr;

  // On return, the tab navigated or inserted; null when nothing was.
  content::WebContents* navigated_or_inserted_contents = nullptr;

  // Where a new tab goes; -1 for the end of the tab strip.
  int tabstrip_index = -1;

  enum WindowAction {
    // Leave the window as it is (a new window is shown all the same).
    NO_ACTION,
    SHOW_WINDOW,
  };
  WindowAction window_action = NO_ACTION;

  // How SINGLETON_TAB matches an open tab.
  enum PathBehavior {
    // The address must match, its fragment aside.
    RESPECT,
    // Scheme, host and port must match; the matching tab then loads |url|.
    IGNORE_AND_NAVIGATE,
  };
  PathBehavior path_behavior = RESPECT;

  bool user_gesture = true;
};

#endif  // CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_
