/*
 * Works out what a profile shows at start-up and opens a window with it. GetStartupPages turns the
 * stored preference into a StartupPages value, and OpenStartupBrowser turns the addresses in that
 * value into tabs. Both fall back to the new-tab page, so neither an empty preference nor a list
 * of unusable addresses leaves the window without a tab to show.
 */
#include "chrome/browser/ui/startup/startup_browser_creator.h"

#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/common/webui_url_constants.h"

StartupPages::StartupPages() = default;

StartupPages::StartupPages(const StartupPages& other) = default;

StartupPages& StartupPages::operator=(const StartupPages& other) = default;

StartupPages::~StartupPages() = default;

std::vector<std::string> StartupPages::Describe() const {
  std::vector<std::string> lines;
  if (restore_last_session)
    lines.push_back("restore last session");
  for (const GURL& url : urls)
    lines.push_back("open " + url.spec());
  return lines;
}

// static
StartupPages StartupBrowserCreator::GetStartupPages(Profile* profile) {
  const SessionStartupPref pref = SessionStartupPref::GetStartupPref(profile);
  StartupPages pages;
  pages.restore_last_session = pref.ShouldRestoreLastSession();
  // A preference can hold addresses that its type does not ask to open. Copying them regardless
  // would also keep the new-tab fallback below from applying.
  if (pref.ShouldOpenUrls())
    pages.urls = pref.urls;
  // Nothing else to show: the new-tab page.
  if (!pages.restore_last_session && pages.urls.empty())
    pages.urls.emplace_back(chrome::kChromeUINewTabURL);
  return pages;
}

// static
Browser* StartupBrowserCreator::OpenStartupBrowser(Profile* profile,
                                                   const StartupPages& pages) {
  Browser* browser = Browser::Create(Browser::CreateParams(profile, false));
  if (!browser)
    return nullptr;
  for (const GURL& url : pages.urls) {
    NavigateParams params(browser, url, ui::PAGE_TRANSITION_AUTO_TOPLEVEL);
    // Looks at the strip instead of the position in the list: if the first address opens no tab,
    // the second still finds the strip empty and becomes the active tab. Later ones open behind
    // it.
    params.disposition = browser->tab_strip_model()->empty()
                             ? WindowOpenDisposition::NEW_FOREGROUND_TAB
                             : WindowOpenDisposition::NEW_BACKGROUND_TAB;
    Navigate(&params);
  }
  // True if there were no addresses or none of them produced a tab.
  if (browser->tab_strip_model()->empty()) {
    NavigateParams params(browser, GURL(chrome::kChromeUINewTabURL),
                          ui::PAGE_TRANSITION_AUTO_TOPLEVEL);
    params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
    Navigate(&params);
  }
  // Shown last, once the tabs are in place.
  browser->window()->Show();
  return browser;
}

Profile* GetStartupProfile(ProfileManager* profile_manager) {
  return profile_manager->GetProfile(profile_manager->GetDefaultProfileDir());
}
