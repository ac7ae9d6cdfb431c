/*
 * Converts between two-letter country codes and integer ids, and settles which country a profile
 * has. GetCountryIDFromPrefs() prefers the stored id; without one it goes through the locale
 * variables and saves a country it finds, so later locale changes no longer count.
 */
#include "components/country_codes/country_codes.h"

#include <cstdlib>
#include <vector>

#include "base/strings/string_split.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace country_codes {

namespace {

bool IsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

int CountryStringToCountryID(std::string_view country) {
  if (country.size() != 2 || !IsAsciiAlpha(country[0]) ||
      !IsAsciiAlpha(country[1])) {
    return kCountryIDUnknown;
  }
  // Upper-cased before packing, so "cn" and "CN" both give 0x434E.
  return CountryCharsToCountryID(ToUpper(country[0]), ToUpper(country[1]));
}

std::string CountryIDToCountryString(int country_id) {
  // The casts drop higher bits: 0x1434E would come out as "CN" if the whole id weren't
  // range-checked below.
  const char c1 = static_cast<char>(country_id >> 8);
  const char c2 = static_cast<char>(country_id & 0xff);
  if (country_id < 0 || country_id > 0xffff || c1 < 'A' || c1 > 'Z' ||
      c2 < 'A' || c2 > 'Z') {
    return std::string();
  }
  return std::string{c1, c2};
}

int CountryIDFromLocale(std::string_view locale) {
  // Drop the encoding and modifier: "zh_CN.UTF-8@euro" -> "zh_CN".
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::vector<std::string_view> subtags = base::SplitStringPiece(
      locale, "-_", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL);
  // The first two-letter subtag after the language is the region.
  for (size_t i = 1; i < subtags.size(); ++i) {
    // In "zh-Hans-CN" the four-letter "Hans" is unknown here and "CN" is taken. Starting at index
    // 1 keeps the language of a bare "en" from being read as a country.
    const int id = CountryStringToCountryID(subtags[i]);
    if (id != kCountryIDUnknown)
      return id;
  }
  return kCountryIDUnknown;
}

int GetCurrentCountryID() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first non-empty one decides even if it names no
    // region: with LC_ALL=C the result is unknown whatever LANG says.
    if (value && *value)
      return CountryIDFromLocale(value);
  }
  return kCountryIDUnknown;
}

void RegisterProfilePrefs(PrefRegistrySimple* registry) {
  registry->RegisterIntegerPref(kCountryIDAtInstall, kCountryIDUnknown);
}

int GetCountryIDFromPrefs(PrefService* prefs) {
  if (!prefs)
    return GetCurrentCountryID();
  if (prefs->HasPrefPath(kCountryIDAtInstall))
    return prefs->GetInteger(kCountryIDAtInstall);
  const int country_id = GetCurrentCountryID();
  // An unknown id isn't saved, or HasPrefPath() would hold the profile to it from then on.
  if (country_id != kCountryIDUnknown)
    prefs->SetInteger(kCountryIDAtInstall, country_id);
  return country_id;
}

}  // namespace country_codes
