/*
 * Gives out each profile's HistoryService. Both public getters go through GetService(), which
 * applies the off-the-record rule before asking the keyed-service base class.
 */
#include "chrome/browser/history/history_service_factory.h"

#include "chrome/browser/profiles/incognito_helpers.h"
#include "chrome/browser/profiles/profile.h"
#include "components/history/core/browser/history_service.h"

// static
history::HistoryService* HistoryServiceFactory::GetService(
    Profile* profile,
    ServiceAccessType access_type,
    bool create) {
  // |profile| must not be null. Off the record, implicit access ends here with null, while
  // explicit access goes on and gets the original profile's service through
  // GetBrowserContextToUse().
  if (profile->IsOffTheRecord() &&
      access_type == ServiceAccessType::IMPLICIT_ACCESS) {
    return nullptr;
  }
  return static_cast<history::HistoryService*>(
      HistoryServiceFactory::GetInstance()->GetServiceForBrowserContext(
          profile, create));
}

// static
history::HistoryService* HistoryServiceFactory::GetForProfile(
    Profile* profile,
    ServiceAccessType access_type) {
  return GetService(profile, access_type, /*create=*/true);
}

// static
history::HistoryService* HistoryServiceFactory::GetForProfileIfExists(
    Profile* profile,
    ServiceAccessType access_type) {
  // Null when the service has not been built yet, so callers must check.
  return GetService(profile, access_type, /*create=*/false);
}

// static
HistoryServiceFactory* HistoryServiceFactory::GetInstance() {
  static HistoryServiceFactory* const instance = new HistoryServiceFactory();
  return instance;
}

HistoryServiceFactory::HistoryServiceFactory()
    : BrowserContextKeyedServiceFactory("HistoryService") {}

HistoryServiceFactory::~HistoryServiceFactory() = default;

content::BrowserContext* HistoryServiceFactory::GetBrowserContextToUse(
    content::BrowserContext* context) const {
  // Without this redirect, explicit access off the record would not reach the original profile's
  // history.
  return GetBrowserContextRedirectedInIncognito(context);
}

std::unique_ptr<KeyedService> HistoryServiceFactory::BuildServiceInstanceFor(
    content::BrowserContext* context) const {
  // The database path lies inside the profile's own directory, so profiles do not share a history
  // file.
  return std::make_unique<history::HistoryService>(
      context->GetPath().Append(history::kHistoryFilename));
}
