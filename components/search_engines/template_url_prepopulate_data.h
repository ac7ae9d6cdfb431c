// The prepopulated search engines of a profile's country and the default
// among them.
#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_PREPOPULATE_DATA_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_PREPOPULATE_DATA_H_

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class PrefService;
class TemplateURLService;
struct TemplateURLData;

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

namespace TemplateURLPrepopulateData {

// The override list and the current country.
void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

// The engines of "search_provider_overrides" when that list holds any valid
// engine; otherwise the tier-1 engines of the current country's list
// (country_codes::GetCountryIDFromPrefs), with, when
// |include_current_default|, the default provider of |template_url_service|
// in front unless an engine of the list has its prepopulated id
// (|was_current_default_inserted| tells which).
// |default_search_provider_index|, when given, receives the index of the
// default engine.
std::vector<std::unique_ptr<TemplateURLData>> GetPrepopulatedEngines(
    PrefService* prefs,
    size_t* default_search_provider_index,
    bool include_current_default = false,
    TemplateURLService* template_url_service = nullptr,
    bool* was_current_default_inserted = nullptr);

// The tier-1 engines of the list of |country_code| (two letters), whatever
// the preferences hold.
std::vector<std::unique_ptr<TemplateURLData>> GetLocalPrepopulatedEngines(
    std::string_view country_code,
    size_t* default_search_provider_index);

// The engine at the default index of GetPrepopulatedEngines; null when the
// list is empty.
std::unique_ptr<TemplateURLData> GetPrepopulatedDefaultSearch(
    PrefService* prefs);

}  // namespace TemplateURLPrepopulateData

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_PREPOPULATE_DATA_H_
