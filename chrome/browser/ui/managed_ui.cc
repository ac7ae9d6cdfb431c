/*
 * Tells whether a policy manages a profile by walking the registered preferences of its original
 * profile and stopping at the first managed one.
 */
#include "chrome/browser/ui/managed_ui.h"

#include "chrome/browser/profiles/profile.h"
#include "components/prefs/pref_registry.h"
#include "components/prefs/pref_service.h"

namespace chrome {

bool ShouldDisplayManagedUi(Profile* profile) {
  PrefService* prefs = profile->GetOriginalProfile()->GetPrefs();
  for (const auto& [path, default_value] :
       prefs->DeprecatedGetPrefRegistry()->defaults()) {
    if (prefs->IsManagedPreference(path))
      return true;
  }
  return false;
}

}  // namespace chrome
