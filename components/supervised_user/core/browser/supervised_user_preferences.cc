/*
 * Registers the three preferences behind parental controls and derives from one of them whether a
 * profile is supervised. Registration has to come first, since the supervision check and the URL
 * filter both read these paths through a pref service.
 */
#include "components/supervised_user/core/browser/supervised_user_preferences.h"

#include <string>

#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "components/supervised_user/core/browser/supervised_user_url_filter.h"
#include "components/supervised_user/core/common/pref_names.h"

namespace supervised_user {

void RegisterProfilePrefs(PrefRegistrySimple* registry) {
  registry->RegisterStringPref(prefs::kSupervisedUserId, std::string());
  registry->RegisterDictionaryPref(prefs::kSupervisedUserManualHosts);
  registry->RegisterIntegerPref(prefs::kDefaultSupervisedUserFilteringBehavior,
                                static_cast<int>(FilteringBehavior::kAllow));
}

// Supervision has no flag of its own: a non-empty id, such as "child", is enough.
bool IsSubjectToParentalControls(const PrefService& pref_service) {
  return !pref_service.GetString(prefs::kSupervisedUserId).empty();
}

}  // namespace supervised_user
