/*
 * Collects the defaults of a profile's preferences in one registry, first those of the platform
 * and then those that keyed services add through the dependency manager.
 */
#include "chrome/browser/prefs/browser_prefs.h"

#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/accessibility/accessibility_labels_service.h"
#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_impl.h"
#include "chrome/browser/ui/browser_ui_prefs.h"
#include "chrome/browser/ui/webui/extensions/extensions_ui.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"

void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry,
                          const std::string& locale) {
  // Stays first: the vendor preference has to precede every other registration, and the unit test
  // compares the recorded order.
  ToolService::GetInstance()->RegisterProfilePrefs(registry);  // zuv:
  AccessibilityLabelsService::RegisterProfilePrefs(registry);
  Profile::RegisterProfilePrefs(registry);
  ProfileImpl::RegisterProfilePrefs(registry);
  RegisterBrowserUserPrefs(registry);
  SessionStartupPref::RegisterProfilePrefs(registry);
  extensions::ExtensionsUI::RegisterProfilePrefs(registry);
}

void RegisterUserProfilePrefs(user_prefs::PrefRegistrySyncable* registry,
                              const std::string& locale) {
  RegisterProfilePrefs(registry, locale);
  // Factories make themselves known to the dependency manager when they are constructed. One built
  // after the next call would miss it, and its preferences would stay unregistered in this
  // registry.
  ChromeBrowserMainExtraPartsProfiles::
      EnsureBrowserContextKeyedServiceFactoriesBuilt();
  BrowserContextDependencyManager::GetInstance()
      ->RegisterProfilePrefsForServices(registry);
}
