// A provider client over services that the test owns.
#ifndef COMPONENTS_OMNIBOX_BROWSER_TEST_TEST_AUTOCOMPLETE_PROVIDER_CLIENT_H_
#define COMPONENTS_OMNIBOX_BROWSER_TEST_TEST_AUTOCOMPLETE_PROVIDER_CLIENT_H_

#include "components/omnibox/browser/autocomplete_provider_client.h"

class TestAutocompleteProviderClient : public AutocompleteProviderClient {
 public:
  // Either may be null; both must outlive the client.
  TestAutocompleteProviderClient(history::HistoryService* history_service,
                                 TemplateURLService* template_url_service)
      : history_service_(history_service),
        template_url_service_(template_url_service) {}

  history::HistoryService* GetHistoryService() override {
    return history_service_;
  }
  TemplateURLService* GetTemplateURLService() override {
    return template_url_service_;
  }

 private:
  history::HistoryService* const history_service_;
  TemplateURLService* const template_url_service_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_TEST_TEST_AUTOCOMPLETE_PROVIDER_CLIENT_H_
