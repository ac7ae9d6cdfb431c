#include "chrome/browser/ui/browser_ui_prefs.h"

#include "chrome/common/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"

void RegisterBrowserUserPrefs(user_prefs::PrefRegistrySyncable* registry) {
  // zuv: the home page is not the new-tab page, and the home button shows.
  registry->RegisterBooleanPref(
      prefs::kHomePageIsNewTabPage, false,  // zuv:
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterBooleanPref(
      prefs::kShowHomeButton, true,  // zuv:
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterBooleanPref(
      prefs::kShowForwardButton, true,
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
}
