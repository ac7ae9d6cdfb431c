// The autocomplete providers' view of a profile.
#ifndef CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_PROVIDER_CLIENT_H_
#define CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_PROVIDER_CLIENT_H_

#include "components/omnibox/browser/autocomplete_provider_client.h"

class Profile;

class ChromeAutocompleteProviderClient : public AutocompleteProviderClient {
 public:
  // |profile| outlives the client.
  explicit ChromeAutocompleteProviderClient(Profile* profile);
  ChromeAutocompleteProviderClient(const ChromeAutocompleteProviderClient&) =
      delete;
  ChromeAutocompleteProviderClient& operator=(
      const ChromeAutocompleteProviderClient&) = delete;
  ~ChromeAutocompleteProviderClient() override;

  // AutocompleteProviderClient:
  // An off-the-record profile reads its original profile's history.
  history::HistoryService* GetHistoryService() override;
  TemplateURLService* GetTemplateURLService() override;

 private:
  Profile* const profile_;
};

#endif  // CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_PROVIDER_CLIENT_H_
