// Opening the browser's own pages and the vendor's pages in a window.
#ifndef CHROME_BROWSER_UI_CHROME_PAGES_H_
#define CHROME_BROWSER_UI_CHROME_PAGES_H_

class Browser;

namespace chrome {

void ShowSettings(Browser* browser);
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
