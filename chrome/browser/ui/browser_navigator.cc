/*
 * Turns a NavigateParams into a loaded tab. Navigate first settles the profile and the window,
 * then the tab: a matching one, the active one or a new one, each tried only while none has been
 * chosen. |params| carries both request and result: its window and tab fields are cleared at the
 * start and filled as the steps succeed, so an early return leaves them null.
 */
#include "chrome/browser/ui/browser_navigator.h"

#include <memory>
#include <utility>

#include "base/logging.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/web_contents.h"

namespace {

// False covers both NEW_WINDOW and the dispositions not served; the caller tells those two apart.
bool IsTabDisposition(WindowOpenDisposition disposition) {
  switch (disposition) {
    case WindowOpenDisposition::CURRENT_TAB:
    case WindowOpenDisposition::SINGLETON_TAB:
    case WindowOpenDisposition::NEW_FOREGROUND_TAB:
    case WindowOpenDisposition::NEW_BACKGROUND_TAB:
      return true;
    default:
      return false;
  }
}

// The window to navigate in; |*created| tells whether it is new. Null for a
// disposition this navigator does not serve.
Browser* GetBrowserForDisposition(const NavigateParams& params,
                                  Profile* profile,
                                  bool* created) {
  *created = false;
  Browser* browser = nullptr;
  // Asking what the window can support, not what it supports now, keeps a tabbed window eligible
  // in fullscreen, when its tab strip is hidden.
  if (IsTabDisposition(params.disposition)) {
    // The current tab of any window; new tabs only in a tabbed one.
    if (params.browser &&
        (params.disposition == WindowOpenDisposition::CURRENT_TAB ||
         params.browser->CanSupportWindowFeature(Browser::FEATURE_TABSTRIP))) {
      return params.browser;
    }
    // False demands this very profile, so an incognito navigation does not land in a window of the
    // original profile. A null result falls through to creating a window.
    browser = chrome::FindTabbedBrowser(profile, false);
  } else if (params.disposition != WindowOpenDisposition::NEW_WINDOW) {
    return nullptr;
  }
  // Reached for NEW_WINDOW and for tab dispositions that found no tabbed window. Create can fail
  // too, and |*created| then stays false.
  if (!browser) {
    browser =
        Browser::Create(Browser::CreateParams(profile, params.user_gesture));
    *created = browser != nullptr;
  }
  return browser;
}

void LoadURLInContents(content::WebContents* contents,
                       const NavigateParams& params) {
  content::NavigationController::LoadURLParams load_params(params.url);
  load_params.transition_type = params.transition;
  contents->GetController().LoadURLWithParams(load_params);
}

}  // namespace

void Navigate(NavigateParams* params) {
  params->navigated_or_inserted_contents = nullptr;
  // Saved before the field is cleared, because the same field later returns the window used.
  Browser* source_browser = params->browser;
  params->browser = nullptr;
  if (!params->url.is_valid()) {
    LOG(ERROR) << "Not navigating to an invalid address";
    return;
  }
  Profile* profile =
      source_browser ? source_browser->profile() : params->initiating_profile;
  if (!profile)
    return;

  // Window selection needs the source window, while params->browser must stay null until a window
  // is found; hence the copy.
  NavigateParams target_params = *params;
  target_params.browser = source_browser;
  bool created = false;
  Browser* browser = GetBrowserForDisposition(target_params, profile, &created);
  if (!browser) {
    LOG(ERROR) << "Cannot navigate with disposition "
               << static_cast<int>(params->disposition);
    return;
  }
  params->browser = browser;
  TabStripModel* tabs = browser->tab_strip_model();

  WindowOpenDisposition disposition = params->disposition;
  content::WebContents* contents = nullptr;
  if (disposition == WindowOpenDisposition::SINGLETON_TAB) {
    const int index = GetIndexOfExistingTab(browser, *params);
    if (index >= 0) {
      contents = tabs->GetWebContentsAt(index);
      // With /x open and /y of the same host asked for, the tab loads /y before it is activated;
      // asking for /x again only activates it, without a reload.
      if (params->path_behavior == NavigateParams::IGNORE_AND_NAVIGATE &&
          contents->GetURL() != params->url) {
        LoadURLInContents(contents, *params);
      }
      tabs->ActivateTabAt(index);
    } else {
      // Only the local variable changes; the caller still finds SINGLETON_TAB in its params.
      disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
    }
  }
  // A window without an active tab fails this condition and gets a new tab below, inserted as the
  // active one.
  if (!contents && disposition == WindowOpenDisposition::CURRENT_TAB &&
      tabs->GetActiveWebContents()) {
    contents = tabs->GetActiveWebContents();
    LoadURLInContents(contents, *params);
  }
  if (!contents) {
    std::unique_ptr<content::WebContents> new_contents =
        content::WebContents::Create(
            content::WebContents::CreateParams(browser->profile()));
    LoadURLInContents(new_contents.get(), *params);
    // The plain pointer is kept because std::move below hands ownership to the tab strip.
    contents = new_contents.get();
    tabs->InsertWebContentsAt(
        params->tabstrip_index, std::move(new_contents),
        disposition == WindowOpenDisposition::NEW_BACKGROUND_TAB
            ? TabStripModel::ADD_NONE
            : TabStripModel::ADD_ACTIVE);
  }
  params->navigated_or_inserted_contents = contents;

  // Done last, so that a new window already has its tab when it appears.
  if (created || params->window_action == NavigateParams::SHOW_WINDOW)
    browser->window()->Show();
}
