// Suggests visited URLs that begin with the typed text, ignoring the scheme,
// a leading "www." and letter case. While it has an input it follows the
// history, and tells its listener when a change alters its matches.
#ifndef COMPONENTS_OMNIBOX_BROWSER_HISTORY_URL_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_HISTORY_URL_PROVIDER_H_

#include <optional>

#include "components/history/core/browser/history_service_observer.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider.h"

namespace history {
class HistoryService;
}  // namespace history

class HistoryURLProvider : public AutocompleteProvider,
                           public history::HistoryServiceObserver {
 public:
  // Relevance of a match: this base, plus more for typed and other visits,
  // below kMaxRelevance.
  static constexpr int kBaseRelevance = 1000;
  static constexpr int kMaxRelevance = 1299;

  // |history_service| may be null (a profile without history): then there
  // are no matches. Both must outlive the provider, or the service must say
  // it is being deleted.
  HistoryURLProvider(AutocompleteProviderListener* listener,
                     history::HistoryService* history_service);
  ~HistoryURLProvider() override;

  // AutocompleteProvider:
  void Start(const AutocompleteInput& input) override;
  void Stop() override;
  void DeleteMatch(const AutocompleteMatch& match) override;

  // history::HistoryServiceObserver:
  void OnURLVisited(history::HistoryService* history_service,
                    const history::URLRow& row) override;
  void OnURLsModified(history::HistoryService* history_service,
                      const history::URLRows& changed_urls) override;
  void OnHistoryDeletions(history::HistoryService* history_service,
                          const history::DeletionInfo& deletion_info) override;
  void HistoryServiceBeingDeleted(
      history::HistoryService* history_service) override;

 private:
  // Rebuilds matches_ for input_; reports to the listener when |notify| and
  // they changed.
  void UpdateMatches(bool notify);

  AutocompleteProviderListener* const listener_;
  history::HistoryService* history_service_;
  // The input being followed, from Start() to Stop().
  std::optional<AutocompleteInput> input_;
  bool deleting_ = false;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_HISTORY_URL_PROVIDER_H_
