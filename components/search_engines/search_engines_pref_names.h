#ifndef COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINES_PREF_NAMES_H_
#define COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINES_PREF_NAMES_H_

namespace prefs {

// A list of engine dictionaries that replaces the country's prepopulated
// engines when it is not empty.
inline constexpr char kSearchProviderOverrides[] = "search_provider_overrides";

}  // namespace prefs

#endif  // COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINES_PREF_NAMES_H_
