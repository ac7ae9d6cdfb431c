// Commands that open the browser's own pages and the vendor's.
#ifndef CHROME_BROWSER_UI_CHROME_PAGES_H_
#define CHROME_BROWSER_UI_CHROME_PAGES_H_

#include <string_view>

class Browser;

namespace chrome {

// The extension store, in a tab of |browser|. |utm_source| names where the
// command came from.
void ShowWebStore(Browser* browser, const std::string_view& utm_source);

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_CHROME_PAGES_H_
