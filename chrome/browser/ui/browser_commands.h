// The browser commands' actions, and running a window's commands by id.
#ifndef CHROME_BROWSER_UI_BROWSER_COMMANDS_H_
#define CHROME_BROWSER_UI_BROWSER_COMMANDS_H_

#include "base/time/time.h"
#include "ui/base/window_open_disposition.h"

class Browser;
class Profile;

namespace chrome {

// Through |browser|'s command controller.
bool IsCommandEnabled(Browser* browser, int command);
bool SupportsCommand(Browser* browser, int command);
// Whether the command was handled.
bool ExecuteCommand(Browser* browser,
                    int command,
                    base::TimeTicks time_stamp = base::TimeTicks::Now());
bool ExecuteCommandWithDisposition(Browser* browser,
                                   int command,
                                   WindowOpenDisposition disposition);

// A new shown tabbed window of |profile| with the new-tab page.
Browser* NewEmptyWindowWithNewTab(Profile* profile);
// Of the original profile of |browser|'s.
void NewWindow(Browser* browser);
// Of |profile|'s off-the-record profile.
void NewIncognitoWindow(Profile* profile);
// The new-tab page in a new foreground tab of |browser| (of a tabbed window
// of its profile when |browser| has no tab strip).
void NewTab(Browser* browser);

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_BROWSER_COMMANDS_H_
