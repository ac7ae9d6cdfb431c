/*
 * Finds windows by scanning BrowserList on each call, so a result holds only until that window
 * closes. A search by tab goes in creation order, a search by profile from the most recent
 * activation back. Windows never activated are a fallback for FindTabbedBrowser but invisible to
 * FindLastActiveWithProfile.
 */
#include "chrome/browser/ui/browser_finder.h"

#include <algorithm>
#include <vector>

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

namespace chrome {

Browser* FindBrowserWithTab(const content::WebContents* web_contents) {
  if (!web_contents)
    return nullptr;
  // A tab strip owns its tabs, so at most one window can match and the scan order does not matter.
  for (Browser* browser : *BrowserList::GetInstance()) {
    if (browser->tab_strip_model()->GetIndexOfWebContents(web_contents) !=
        TabStripModel::kNoTab) {
      return browser;
    }
  }
  return nullptr;
}

Browser* FindTabbedBrowser(Profile* profile, bool match_original_profiles) {
  const BrowserList* list = BrowserList::GetInstance();
  // Active ones, most recent first, then the rest, newest first.
  std::vector<Browser*> candidates(
      list->browsers_ordered_by_activation().rbegin(),
      list->browsers_ordered_by_activation().rend());
  // With A, B and C created in that order and only A, then C, activated, the candidates end up as
  // C, A, B.
  for (auto it = list->end(); it != list->begin();) {
    Browser* browser = *--it;
    if (std::find(candidates.begin(), candidates.end(), browser) ==
        candidates.end()) {
      candidates.push_back(browser);
    }
  }
  for (Browser* browser : candidates) {
    // Without the flag, an incognito window does not match its original profile, nor the other way
    // round.
    const bool profile_matches =
        browser->profile() == profile ||
        (match_original_profiles && browser->profile()->GetOriginalProfile() ==
                                        profile->GetOriginalProfile());
    if (profile_matches && browser->is_type_normal())
      return browser;
  }
  return nullptr;
}

Browser* FindLastActiveWithProfile(Profile* profile) {
  const BrowserList::BrowserVector& active =
      BrowserList::GetInstance()->browsers_ordered_by_activation();
  for (auto it = active.rbegin(); it != active.rend(); ++it) {
    if ((*it)->profile() == profile)
      return *it;
  }
  return nullptr;
}

}  // namespace chrome
