// What the autocomplete providers need from the embedder: the profile's
// services.
#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_CLIENT_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_CLIENT_H_

class TemplateURLService;

namespace history {
class HistoryService;
}  // namespace history

class AutocompleteProviderClient {
 public:
  virtual ~AutocompleteProviderClient() = default;

  // Either may be null: a profile without history or search engines. Both
  // outlive the client.
  virtual history::HistoryService* GetHistoryService() = 0;
  virtual TemplateURLService* GetTemplateURLService() = 0;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_CLIENT_H_
