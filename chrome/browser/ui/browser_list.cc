/*
 * Keeps one process-wide pair of window lists, in creation order and in activation order, holding
 * pointers it does not own. A window joins the second list only through SetLastActive, so it may
 * be in the first alone. RemoveBrowser clears it from both, which keeps either from pointing at a
 * destroyed window.
 */
#include "chrome/browser/ui/browser_list.h"

#include <algorithm>

#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_window.h"

namespace {

void Erase(BrowserList::BrowserVector& browsers, Browser* browser) {
  // Keeps the order of the remaining windows, and does nothing when |browser| is absent.
  browsers.erase(std::remove(browsers.begin(), browsers.end(), browser),
                 browsers.end());
}

}  // namespace

BrowserList::BrowserList() = default;

BrowserList::~BrowserList() = default;

// static
BrowserList* BrowserList::GetInstance() {
  // Windows are closed before exit; the list itself is never destroyed.
  static BrowserList* instance = new BrowserList();
  return instance;
}

// static
void BrowserList::AddBrowser(Browser* browser) {
  GetInstance()->browsers_.push_back(browser);
}

// static
void BrowserList::RemoveBrowser(Browser* browser) {
  BrowserList* list = GetInstance();
  Erase(list->browsers_, browser);
  Erase(list->browsers_ordered_by_activation_, browser);
}

// static
void BrowserList::SetLastActive(Browser* browser) {
  BrowserList* list = GetInstance();
  // Erasing first keeps a window from appearing twice: with A, B, C in the list, activating A
  // gives B, C, A.
  Erase(list->browsers_ordered_by_activation_, browser);
  list->browsers_ordered_by_activation_.push_back(browser);
  if (ProfileManager* manager =
          g_browser_process ? g_browser_process->profile_manager() : nullptr) {
    manager->SetProfileAsLastUsed(browser->profile());
  }
}

// static
void BrowserList::CloseAllBrowsersWithProfile(Profile* profile) {
  // Iterates over a copy, because closing a window can remove it from browsers_ and invalidate
  // iterators into it.
  const BrowserVector browsers = GetInstance()->browsers_;
  for (Browser* browser : browsers) {
    // Both sides are reduced to the original profile, so passing an off-the-record one closes the
    // original's windows too.
    if (browser->profile()->GetOriginalProfile() ==
        profile->GetOriginalProfile()) {
      browser->window()->Close();
    }
  }
}

Browser* BrowserList::GetLastActive() const {
  return browsers_ordered_by_activation_.empty()
             ? nullptr
             : browsers_ordered_by_activation_.back();
}
