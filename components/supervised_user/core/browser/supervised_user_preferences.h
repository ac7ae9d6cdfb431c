#ifndef COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_PREFERENCES_H_
#define COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_PREFERENCES_H_

class PrefRegistrySimple;
class PrefService;

namespace supervised_user {

void RegisterProfilePrefs(PrefRegistrySimple* registry);

// The profile is supervised by a parent.
bool IsSubjectToParentalControls(const PrefService& pref_service);

}  // namespace supervised_user

#endif  // COMPONENTS_SUPERVISED_USER_CORE_BROWSER_SUPERVISED_USER_PREFERENCES_H_
