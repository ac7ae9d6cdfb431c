/*
 * Keeps a profile's engines in two owned lists, prepopulated and added, and derives them and the
 * default from the preferences on demand. The calls that read the lists or the default begin with
 * Sync, which rebuilds the prepopulated list when the overrides or the country differ from those
 * last seen and then looks up the default again. The derived state is mutable so that const
 * getters can refresh it. Callers receive plain pointers into the lists, so a later call that
 * rebuilds can invalidate them.
 */
#include "components/search_engines/template_url_service.h"

#include <algorithm>
#include <utility>

#include "components/country_codes/country_codes.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/search_engines_pref_names.h"
#include "components/search_engines/search_terms_data.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_prepopulate_data.h"

// Loads nothing yet; the first call that syncs builds the lists. |prefs| is not owned and must
// outlive the service.
TemplateURLService::TemplateURLService(
    PrefService* prefs,
    std::unique_ptr<SearchTermsData> search_terms_data)
    : prefs_(prefs),
      search_terms_data_(std::move(search_terms_data)),
      default_search_manager_(prefs) {}

TemplateURLService::~TemplateURLService() = default;

// static
void TemplateURLService::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  DefaultSearchManager::RegisterProfilePrefs(registry);
  TemplateURLPrepopulateData::RegisterProfilePrefs(registry);
}

TemplateURLService::TemplateURLVector TemplateURLService::GetTemplateURLs() {
  Sync();
  TemplateURLVector urls;
  for (const auto* list : {&prepopulated_, &added_}) {
    for (const std::unique_ptr<TemplateURL>& url : *list)
      urls.push_back(url.get());
  }
  return urls;
}

TemplateURL* TemplateURLService::GetTemplateURLForKeyword(
    const std::u16string& keyword) {
  // Passing the keyword through SetKeyword gives it the same lower-casing as the stored ones, so
  // "MINE" finds "mine".
  TemplateURLData lower;
  lower.SetKeyword(keyword);
  for (TemplateURL* url : GetTemplateURLs()) {
    if (url->keyword() == lower.keyword())
      return url;
  }
  return nullptr;
}

TemplateURL* TemplateURLService::Add(
    std::unique_ptr<TemplateURL> template_url) {
  // The keyword lookup also syncs, so the check runs against the engines of the current country
  // and overrides. A refused engine is destroyed with its unique_ptr.
  if (template_url->keyword().empty() ||
      GetTemplateURLForKeyword(template_url->keyword()) ||
      !CanMakeDefault(template_url.get())) {
    return nullptr;
  }
  return AddInternal(std::move(template_url));
}

bool TemplateURLService::CanMakeDefault(const TemplateURL* url) const {
  // Asks the parsed address and does not search its text: "{{searchTerms}}" contains the
  // placeholder's text but cannot be filled.
  return url->url_ref().SupportsReplacement(*search_terms_data_);
}

void TemplateURLService::SetUserSelectedDefaultSearchProvider(
    TemplateURL* url) {
  // An unusable engine is ignored silently and the earlier default stays.
  if (!CanMakeDefault(url))
    return;
  default_search_manager_.SetUserSelectedDefaultSearchEngine(url->data());
  Sync();
}

const TemplateURL* TemplateURLService::GetDefaultSearchProvider() const {
  Sync();
  return default_search_provider_;
}

DefaultSearchManager::Source
TemplateURLService::default_search_provider_source() const {
  // The source is filled in by the default lookup inside Sync, so it is stale before that call.
  Sync();
  return default_search_provider_source_;
}

void TemplateURLService::Sync() const {
  const base::Value& overrides =
      prefs_->GetValue(prefs::kSearchProviderOverrides);
  const int country_id = country_codes::GetCountryIDFromPrefs(prefs_);
  // The optional is empty until the first call, which therefore always builds the list, whatever
  // the country id is.
  if (!prepopulated_overrides_ || *prepopulated_overrides_ != overrides ||
      prepopulated_country_id_ != country_id) {
    // base::Value cannot be copied implicitly, and the comparison in later calls needs a copy of
    // its own, apart from the preference's value.
    prepopulated_overrides_ = overrides.Clone();
    prepopulated_country_id_ = country_id;
    // May point into either list, so it is reset before their elements are destroyed.
    default_search_provider_ = nullptr;
    prepopulated_.clear();
    for (std::unique_ptr<TemplateURLData>& data :
         TemplateURLPrepopulateData::GetPrepopulatedEngines(
             prefs_, /*default_search_provider_index=*/nullptr)) {
      // |next_id_| is not reset on a rebuild, so new engines do not reuse the ids of dropped ones.
      data->id = next_id_++;
      prepopulated_.push_back(std::make_unique<TemplateURL>(*data));
    }
    // A prepopulated default kept from another list goes once the new list
    // has its own.
    std::erase_if(added_, [this](const std::unique_ptr<TemplateURL>& url) {
      // Engines with id 0 stay. If Baidu (21) was carried into Japan's engines, returning to China
      // brings a list with its own 21, and the carried copy is removed here.
      return url->prepopulate_id() &&
             std::any_of(prepopulated_.begin(), prepopulated_.end(),
                         [&url](const std::unique_ptr<TemplateURL>& other) {
                           return other->prepopulate_id() ==
                                  url->prepopulate_id();
                         });
    });
  }

  const TemplateURLData* default_data =
      default_search_manager_.GetDefaultSearchEngine(
          &default_search_provider_source_);
  if (!default_data) {
    default_search_provider_ = nullptr;
    return;
  }
  // Runs on each call, not just after a rebuild, so a changed default preference is noticed too.
  default_search_provider_ = FindMatching(*default_data);
  // A default the engines lack (chosen in an earlier run, or prepopulated
  // for another country) joins them.
  if (!default_search_provider_) {
    // Happens once per default: the next Sync finds the added engine through FindMatching.
    default_search_provider_ =
        AddInternal(std::make_unique<TemplateURL>(*default_data));
  }
}

TemplateURL* TemplateURLService::FindMatching(
    const TemplateURLData& data) const {
  for (const auto* list : {&prepopulated_, &added_}) {
    for (const std::unique_ptr<TemplateURL>& url : *list) {
      // A nonzero prepopulated id decides alone, so a match survives a changed name or address.
      // Without one, keyword and address must both be equal.
      const bool same =
          data.prepopulate_id
              ? url->prepopulate_id() == data.prepopulate_id
              : url->keyword() == data.keyword() && url->url() == data.url();
      if (same)
        return url.get();
    }
  }
  return nullptr;
}

TemplateURL* TemplateURLService::AddInternal(
    std::unique_ptr<TemplateURL> template_url) const {
  // Does not check the keyword; Add does that for its callers, while Sync adds the stored default
  // as it is.
  template_url->data_.id = next_id_++;
  added_.push_back(std::move(template_url));
  // The vector holds unique_ptrs, so this pointer stays valid when the vector grows.
  return added_.back().get();
}
