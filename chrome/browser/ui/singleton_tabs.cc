/*
 * Opens an address so that a window keeps one tab for it. Params asking for a SINGLETON_TAB
 * navigation are built in one place, adjusted by the caller's variant and handed to Navigate.
 * GetIndexOfExistingTab decides which tab already counts as showing the address, and the
 * overwriting variant consults it before it lets a new-tab or blank page be replaced.
 */
#include "chrome/browser/ui/singleton_tabs.h"

#include <string>

#include "chrome/browser/search/search.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/common/webui_url_constants.h"
#include "content/public/browser/web_contents.h"
#include "url/url_constants.h"

namespace {

std::string SpecWithoutRef(const GURL& url) {
  const std::string& spec = url.spec();
  if (!url.has_ref())
    return spec;
  return spec.substr(0, spec.size() - url.ref().size() - 1);
}

bool SameOrigin(const GURL& a, const GURL& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() &&
         a.EffectiveIntPort() == b.EffectiveIntPort();
}

// A page that the next singleton page may take the place of.
bool IsOverwritablePage(const GURL& url, Profile* profile) {
  return url == GURL(chrome::kChromeUINewTabURL) ||
         search::IsInstantNTPURL(url, profile) ||
         url == GURL(url::kAboutBlankURL);
}

}  // namespace

void ShowSingletonTab(Browser* browser, const GURL& url) {
  NavigateParams params(GetSingletonTabNavigateParams(browser, url));
  Navigate(&params);
}

void ShowSingletonTab(Profile* profile, const GURL& url) {
  NavigateParams params(GetSingletonTabNavigateParams(nullptr, url));
  // No browser was given, so the profile is what tells Navigate where to find or open a window.
  params.initiating_profile = profile;
  Navigate(&params);
}

void ShowSingletonTabOverwritingNTP(
    Browser* browser,
    const GURL& url,
    NavigateParams::PathBehavior path_behavior) {
  NavigateParams params(GetSingletonTabNavigateParams(browser, url));
  params.path_behavior = path_behavior;
  ShowSingletonTabOverwritingNTP(&params);
}

void ShowSingletonTabOverwritingNTP(NavigateParams* params) {
  Browser* browser = params->browser;
  if (browser) {
    const content::WebContents* contents =
        browser->tab_strip_model()->GetActiveWebContents();
    // An existing tab takes precedence: replacing the active page while another tab shows the
    // address would leave two tabs with it.
    if (contents &&
        IsOverwritablePage(contents->GetURL(), browser->profile()) &&
        GetIndexOfExistingTab(browser, *params) < 0) {
      params->disposition = WindowOpenDisposition::CURRENT_TAB;
    }
  }
  Navigate(params);
}

NavigateParams GetSingletonTabNavigateParams(Browser* browser,
                                             const GURL& url) {
  NavigateParams params(browser, url, ui::PAGE_TRANSITION_AUTO_BOOKMARK);
  params.disposition = WindowOpenDisposition::SINGLETON_TAB;
  params.window_action = NavigateParams::SHOW_WINDOW;
  params.user_gesture = true;
  return params;
}

int GetIndexOfExistingTab(Browser* browser, const NavigateParams& params) {
  if (!browser || !params.url.is_valid())
    return -1;
  const TabStripModel* tabs = browser->tab_strip_model();
  const std::string wanted = SpecWithoutRef(params.url);
  // The active tab first, then the others in order.
  const int active = tabs->active_index();
  // Step -1 stands for the active tab: with three tabs and tab 1 active, the order is 1, 0, 2. The
  // test below skips the active tab at its regular turn, and skips step -1 if no tab is active.
  for (int step = -1; step < tabs->count(); ++step) {
    const int index = step < 0 ? active : step;
    if (index < 0 || (step >= 0 && index == active))
      continue;
    const GURL& shown = tabs->GetWebContentsAt(index)->GetURL();
    // With IGNORE_AND_NAVIGATE any page of the same origin matches; otherwise the whole address
    // has to, apart from the part after "#".
    const bool matches =
        params.path_behavior == NavigateParams::IGNORE_AND_NAVIGATE
            ? SameOrigin(shown, params.url)
            : SpecWithoutRef(shown) == wanted;
    if (matches)
      return index;
  }
  return -1;
}
