/*
 * Supplies the base answers for a profile, which is neither guest nor system unless a subclass
 * says so, and derives the regular and incognito checks from those virtual calls.
 */
#include "chrome/browser/profiles/profile.h"

#include "chrome/common/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"

Profile::Profile() = default;

Profile::~Profile() = default;

bool Profile::IsGuestSession() const {
  return false;
}

bool Profile::IsSystemProfile() const {
  return false;
}

bool Profile::IsRegularProfile() const {
  return !IsOffTheRecord() && !IsGuestSession() && !IsSystemProfile();
}

// The off-the-record profile of a guest or system profile is neither regular nor incognito, so the
// two checks are not opposites.
bool Profile::IsIncognitoProfile() const {
  return IsOffTheRecord() && !IsGuestSession() && !IsSystemProfile();
}

// static
void Profile::RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterBooleanPref(
      prefs::kSearchSuggestEnabled, true,
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterStringPref(prefs::kSessionExitType, std::string());
}
