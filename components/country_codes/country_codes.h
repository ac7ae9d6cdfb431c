// Countries as the platform numbers them: the two letters of the ISO 3166-1
// code, the first in the high byte ("CN" is 'C' << 8 | 'N').
#ifndef COMPONENTS_COUNTRY_CODES_COUNTRY_CODES_H_
#define COMPONENTS_COUNTRY_CODES_COUNTRY_CODES_H_

#include <string>
#include <string_view>

class PrefRegistrySimple;
class PrefService;

namespace country_codes {

inline constexpr int kCountryIDUnknown = -1;

// The profile preference that holds the current country's id.
inline constexpr char kCountryIDAtInstall[] = "countryid_at_install";

constexpr int CountryCharsToCountryID(char c1, char c2) {
  return c1 << 8 | c2;
}

// kCountryIDUnknown unless |country| is two ASCII letters (either case).
int CountryStringToCountryID(std::string_view country);
// The two upper-case letters, or empty for an id that is none.
std::string CountryIDToCountryString(int country_id);

// The region of a locale name such as "zh_CN.UTF-8", "zh-CN" or
// "zh-Hans-CN"; kCountryIDUnknown when it names none ("C", "en").
int CountryIDFromLocale(std::string_view locale);
// The region of the process's locale: LC_ALL, else LC_MESSAGES, else LANG.
int GetCurrentCountryID();

void RegisterProfilePrefs(PrefRegistrySimple* registry);

// The stored country; when none is stored, the current locale's region,
// which is stored when it names a country.
int GetCountryIDFromPrefs(PrefService* prefs);

}  // namespace country_codes

#endif  // COMPONENTS_COUNTRY_CODES_COUNTRY_CODES_H_
