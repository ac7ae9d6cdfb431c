// A profile's search engines: the prepopulated ones of its list, those the
// user added, and the default search provider.
#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/values.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/search_engines/default_search_manager.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_id.h"

class PrefService;
class SearchTermsData;

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

class TemplateURLService : public KeyedService {
 public:
  using TemplateURLVector = std::vector<TemplateURL*>;

  TemplateURLService(PrefService* prefs,
                     std::unique_ptr<SearchTermsData> search_terms_data);
  TemplateURLService(const TemplateURLService&) = delete;
  TemplateURLService& operator=(const TemplateURLService&) = delete;
  ~TemplateURLService() override;

  // The default provider's and the prepopulated engines' preferences.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // The prepopulated engines, then the added ones. The prepopulated ones are
  // made again, and earlier pointers to them dropped, when the override list
  // or the country changes.
  TemplateURLVector GetTemplateURLs();
  // Null when no engine has |keyword| (compared in lower case).
  TemplateURL* GetTemplateURLForKeyword(const std::u16string& keyword);

  // Adds an engine of the user's and gives it an id. Null, and nothing
  // added, when the keyword is empty or taken or the search address cannot
  // take search terms.
  TemplateURL* Add(std::unique_ptr<TemplateURL> template_url);

  // Its search address takes search terms.
  bool CanMakeDefault(const TemplateURL* url) const;
  // |url|, one of this service's engines that CanMakeDefault, becomes the
  // default; the choice is stored in the profile's preferences.
  void SetUserSelectedDefaultSearchProvider(TemplateURL* url);

  // Null when there is none.
  const TemplateURL* GetDefaultSearchProvider() const;
  DefaultSearchManager::Source default_search_provider_source() const;

  const SearchTermsData& search_terms_data() const {
    return *search_terms_data_;
  }

 private:
  // Brings the engines and the default up to date with the preferences.
  void Sync() const;
  TemplateURL* FindMatching(const TemplateURLData& data) const;
  TemplateURL* AddInternal(std::unique_ptr<TemplateURL> template_url) const;

  PrefService* const prefs_;
  const std::unique_ptr<SearchTermsData> search_terms_data_;
  DefaultSearchManager default_search_manager_;

  // Derived from the preferences on demand.
  mutable std::vector<std::unique_ptr<TemplateURL>> prepopulated_;
  mutable std::optional<base::Value> prepopulated_overrides_;
  mutable int prepopulated_country_id_ = 0;
  mutable std::vector<std::unique_ptr<TemplateURL>> added_;
  mutable TemplateURL* default_search_provider_ = nullptr;
  mutable DefaultSearchManager::Source default_search_provider_source_ =
      DefaultSearchManager::FROM_FALLBACK;
  mutable TemplateURLID next_id_ = 1;
};

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
