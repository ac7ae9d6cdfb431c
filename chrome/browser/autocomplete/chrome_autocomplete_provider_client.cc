/*
 * Hands autocomplete providers the history and search-engine services of one profile, asking the
 * service factories on each call and keeping only the profile pointer.
 */
#include "chrome/browser/autocomplete/chrome_autocomplete_provider_client.h"

#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"

ChromeAutocompleteProviderClient::ChromeAutocompleteProviderClient(
    Profile* profile)
    : profile_(profile) {}

ChromeAutocompleteProviderClient::~ChromeAutocompleteProviderClient() = default;

history::HistoryService* ChromeAutocompleteProviderClient::GetHistoryService() {
  // Explicit access is what lets an off-the-record profile reach its original profile's history.
  return HistoryServiceFactory::GetForProfile(
      profile_, ServiceAccessType::EXPLICIT_ACCESS);
}

TemplateURLService* ChromeAutocompleteProviderClient::GetTemplateURLService() {
  return TemplateURLServiceFactory::GetForProfile(profile_);
}
