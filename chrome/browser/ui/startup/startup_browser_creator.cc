#include "chrome/browser/ui/startup/startup_browser_creator.h"

#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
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
  if (pref.ShouldOpenUrls())
    pages.urls = pref.urls;
  // Nothing else to show: the new-tab page.
  if (!pages.restore_last_session && pages.urls.empty())
    pages.urls.emplace_back(chrome::kChromeUINewTabURL);
  return pages;
}

Profile* GetStartupProfile(ProfileManager* profile_manager) {
  return profile_manager->GetProfile(profile_manager->GetDefaultProfileDir());
}
