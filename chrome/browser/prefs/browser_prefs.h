// Registration of every profile preference.
#ifndef CHROME_BROWSER_PREFS_BROWSER_PREFS_H_
#define CHROME_BROWSER_PREFS_BROWSER_PREFS_H_

#include <string>

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

// The platform's profile preferences.
void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry,
                          const std::string& locale);

// RegisterProfilePrefs, then the preferences of the keyed services.
void RegisterUserProfilePrefs(user_prefs::PrefRegistrySyncable* registry,
                              const std::string& locale);

#endif  // CHROME_BROWSER_PREFS_BROWSER_PREFS_H_
