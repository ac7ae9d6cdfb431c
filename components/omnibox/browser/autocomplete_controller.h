// Runs the providers for the text typed into the address bar and keeps their
// matches, merged, sorted and culled, in one result. Used on the UI thread.
#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CONTROLLER_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CONTROLLER_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/autocomplete_provider.h"
#include "components/omnibox/browser/autocomplete_result.h"

class AutocompleteProviderClient;
class HistoryURLProvider;
class TemplateURLService;

class AutocompleteController : public AutocompleteProviderListener {
 public:
  class Observer : public base::CheckedObserver {
   public:
    // The result was rebuilt. |default_match_changed|: its default match
    // leads elsewhere than before, or one of the two is missing.
    virtual void OnResultChanged(AutocompleteController* controller,
                                 bool default_match_changed) {}
  };

  // The providers of every address bar.
  static int GetDefaultProviderTypes();

  // Makes the providers of |provider_types| (AutocompleteProvider::Type
  // bits). A history-URL provider is made whatever the bits say: every match
  // needs a provider, and the vendor suggestion is made in its name.
  AutocompleteController(
      std::unique_ptr<AutocompleteProviderClient> provider_client,
      int provider_types);
  AutocompleteController(const AutocompleteController&) = delete;
  AutocompleteController& operator=(const AutocompleteController&) = delete;
  ~AutocompleteController() override;

  // Runs every provider for |input| and rebuilds the result.
  void Start(const AutocompleteInput& input);
  // Ends the providers' work; the result stays as it is.
  void Stop();
  // Has the provider of |match|, a deletable match of the result, forget
  // it, then rebuilds the result. Does nothing for a match that is not
  // deletable, such as the vendor suggestion.
  void DeleteMatch(const AutocompleteMatch& match);

  // AutocompleteProviderListener:
  void OnProviderUpdate(bool updated_matches,
                        const AutocompleteProvider* provider) override;

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  const AutocompleteInput& input() const { return input_; }
  const AutocompleteResult& result() const { return internal_result_; }
  // True once no provider is at work.
  bool done() const { return done_; }
  const std::vector<std::unique_ptr<AutocompleteProvider>>& providers() const {
    return providers_;
  }
  HistoryURLProvider* history_url_provider() const {
    return history_url_provider_;
  }
  TemplateURLService* template_url_service() const {
    return template_url_service_;
  }

 private:
  friend class AutocompleteControllerTestApi;

  enum class UpdateType {
    kSyncPass,       // Start(): the providers' first answers.
    kAsyncPass,      // A provider answered later.
    kMatchDeletion,  // A match was deleted.
    kStop,           // Stop(): the result stays.
  };

  void UpdateResult(UpdateType update_type);
  // zuv: Puts the vendor home page first when the typed text occurs in its
  // address or title.
  void AddCustomRecommendUrl();
  // zuv: The suggestion for the page at |address| (UTF-8) titled |title|
  // when the typed text of |input| occurs in either, made in the name of
  // |provider|; none otherwise.
  static std::optional<AutocompleteMatch> MakeCustomRecommendMatch(
      const AutocompleteInput& input,
      std::string_view address,
      std::string_view title,
      AutocompleteProvider* provider,
      const TemplateURLService* template_url_service);
  // Checks what every consumer of the result relies on: each match has one
  // of this controller's providers and well-formed classifications.
  void PostProcessMatches() const;
  void UpdateDone();

  const std::unique_ptr<AutocompleteProviderClient> provider_client_;
  TemplateURLService* const template_url_service_;
  std::vector<std::unique_ptr<AutocompleteProvider>> providers_;
  HistoryURLProvider* history_url_provider_ = nullptr;
  AutocompleteInput input_;
  AutocompleteResult internal_result_;
  bool done_ = true;
  base::ObserverList<Observer> observers_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_CONTROLLER_H_
