// Which engine is a profile's default search provider: the one the user
// chose, else the fallback, the default of the prepopulated engines. The
// fallback is taken again whenever the override list or the country it was
// taken for has changed.
#ifndef COMPONENTS_SEARCH_ENGINES_DEFAULT_SEARCH_MANAGER_H_
#define COMPONENTS_SEARCH_ENGINES_DEFAULT_SEARCH_MANAGER_H_

#include <memory>
#include <optional>

#include "base/values.h"

class PrefService;
struct TemplateURLData;

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

class DefaultSearchManager {
 public:
  // The profile preference that holds the user's choice as an engine
  // dictionary (template_url_data_util.h).
  static constexpr char kDefaultSearchProviderDataPrefName[] =
      "default_search_provider_data.template_url_data";

  enum Source {
    FROM_FALLBACK,
    FROM_USER,
  };

  explicit DefaultSearchManager(PrefService* pref_service);
  DefaultSearchManager(const DefaultSearchManager&) = delete;
  DefaultSearchManager& operator=(const DefaultSearchManager&) = delete;
  ~DefaultSearchManager();

  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // The default engine and, when |source| is given, where it comes from;
  // null when there is none.
  const TemplateURLData* GetDefaultSearchEngine(Source* source) const;

  // The prepopulated default; null when no engine is prepopulated.
  const TemplateURLData* GetFallbackSearchEngine() const;

  void SetUserSelectedDefaultSearchEngine(const TemplateURLData& data);
  void ClearUserSelectedDefaultSearchEngine();

 private:
  // Takes the fallback again when its inputs differ from last time.
  void MaybeReloadFallback() const;
  // Parses the user's choice again when the preference has changed.
  void MaybeReloadUserSelected() const;

  PrefService* const pref_service_;

  // Both are derived from the preferences on demand.
  mutable std::unique_ptr<TemplateURLData> fallback_;
  mutable std::optional<base::Value> fallback_overrides_;
  mutable int fallback_country_id_ = 0;
  mutable std::unique_ptr<TemplateURLData> user_selected_;
  mutable std::optional<base::Value::Dict> user_selected_dict_;
};

#endif  // COMPONENTS_SEARCH_ENGINES_DEFAULT_SEARCH_MANAGER_H_
