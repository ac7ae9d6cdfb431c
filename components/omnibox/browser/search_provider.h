// Offers the typed text as a search with the default search engine: the
// what-you-typed search match.
#ifndef COMPONENTS_OMNIBOX_BROWSER_SEARCH_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_SEARCH_PROVIDER_H_

#include "components/omnibox/browser/autocomplete_provider.h"

class TemplateURLService;

class SearchProvider : public AutocompleteProvider {
 public:
  // For text that reads as a query, and for text that reads as an address
  // (no blank, and a "." or "/"), which the history may know better.
  static constexpr int kQueryRelevance = 1300;
  static constexpr int kAddressLikeRelevance = 1150;

  // |template_url_service| may be null: then there are no matches.
  explicit SearchProvider(TemplateURLService* template_url_service);
  ~SearchProvider() override;

  // AutocompleteProvider:
  void Start(const AutocompleteInput& input) override;

 private:
  TemplateURLService* const template_url_service_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_SEARCH_PROVIDER_H_
