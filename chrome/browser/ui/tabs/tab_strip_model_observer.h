#ifndef CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_
#define CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_

#include "base/observer_list_types.h"

namespace content {
class WebContents;
}  // namespace content

class TabStripModelObserver : public base::CheckedObserver {
 public:
  // The tab at |index| became blocked (a modal dialog shows) or unblocked.
  virtual void TabBlockedStateChanged(content::WebContents* contents,
                                      int index) {}
};

#endif  // CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_
