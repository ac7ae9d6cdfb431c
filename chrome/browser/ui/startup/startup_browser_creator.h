// What the browser opens at start-up.
#ifndef CHROME_BROWSER_UI_STARTUP_STARTUP_BROWSER_CREATOR_H_
#define CHROME_BROWSER_UI_STARTUP_STARTUP_BROWSER_CREATOR_H_

#include <string>
#include <vector>

#include "url/gurl.h"

class Browser;
class Profile;
class ProfileManager;

// The pages a profile opens at start-up.
struct StartupPages {
  StartupPages();
  StartupPages(const StartupPages& other);
  StartupPages& operator=(const StartupPages& other);
  ~StartupPages();

  // The last session is restored (before |urls| are opened).
  bool restore_last_session = false;
  std::vector<GURL> urls;

  // One line per step, e.g. "restore last session", "open https://a.test/".
  std::vector<std::string> Describe() const;
};

class StartupBrowserCreator {
 public:
  // From the profile's start-up preference: the listed pages, the last
  // session, both, or else the new-tab page.
  static StartupPages GetStartupPages(Profile* profile);

  // Opens and shows a tabbed window of |profile| holding |pages|' addresses
  // as tabs, the first one active; invalid addresses are left out, and
  // without any address the window shows the new-tab page.
  static Browser* OpenStartupBrowser(Profile* profile,
                                     const StartupPages& pages);
};

// The profile the browser starts with: "Default" in the user-data directory.
Profile* GetStartupProfile(ProfileManager* profile_manager);

#endif  // CHROME_BROWSER_UI_STARTUP_STARTUP_BROWSER_CREATOR_H_
