/*
 * Picks the default engine from preferences, preferring the user's choice to the prepopulated
 * fallback. Both results are cached beside the inputs they were made from, and each lookup
 * compares those inputs first, so setters only write the preference.
 */
#include "components/search_engines/default_search_manager.h"

#include "components/country_codes/country_codes.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/search_engines_pref_names.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_prepopulate_data.h"

DefaultSearchManager::DefaultSearchManager(PrefService* pref_service)
    : pref_service_(pref_service) {}

DefaultSearchManager::~DefaultSearchManager() = default;

// static
void DefaultSearchManager::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterDictionaryPref(kDefaultSearchProviderDataPrefName);
}

// The returned pointer belongs to this object and lasts only until a later lookup reloads that
// engine.
const TemplateURLData* DefaultSearchManager::GetDefaultSearchEngine(
    Source* source) const {
  MaybeReloadUserSelected();
  if (user_selected_) {
    if (source)
      *source = FROM_USER;
    return user_selected_.get();
  }
  if (source)
    *source = FROM_FALLBACK;
  return GetFallbackSearchEngine();
}

const TemplateURLData* DefaultSearchManager::GetFallbackSearchEngine() const {
  MaybeReloadFallback();
  return fallback_.get();
}

void DefaultSearchManager::SetUserSelectedDefaultSearchEngine(
    const TemplateURLData& data) {
  pref_service_->SetDict(kDefaultSearchProviderDataPrefName,
                         TemplateURLDataToDictionary(data));
}

void DefaultSearchManager::ClearUserSelectedDefaultSearchEngine() {
  pref_service_->ClearPref(kDefaultSearchProviderDataPrefName);
}

void DefaultSearchManager::MaybeReloadFallback() const {
  const base::Value& overrides =
      pref_service_->GetValue(prefs::kSearchProviderOverrides);
  const int country_id = country_codes::GetCountryIDFromPrefs(pref_service_);
  // Compares the inputs, not |fallback_|, so a null result is cached too. The first call always
  // loads, as no overrides are stored yet.
  if (fallback_overrides_ && *fallback_overrides_ == overrides &&
      fallback_country_id_ == country_id) {
    return;
  }
  fallback_overrides_ = overrides.Clone();
  fallback_country_id_ = country_id;
  fallback_ =
      TemplateURLPrepopulateData::GetPrepopulatedDefaultSearch(pref_service_);
}

void DefaultSearchManager::MaybeReloadUserSelected() const {
  const base::Value::Dict& dict =
      pref_service_->GetDict(kDefaultSearchProviderDataPrefName);
  // Unset before the first call, so even an empty dictionary is parsed once.
  if (user_selected_dict_ && *user_selected_dict_ == dict)
    return;
  user_selected_dict_ = dict.Clone();
  // A null result here makes GetDefaultSearchEngine use the fallback.
  user_selected_ = TemplateURLDataFromDictionary(dict);
}
