/*
 * Gives each profile its FaviconService through the keyed-service base class, which calls
 * BuildServiceInstanceFor() when a service has to be made.
 */
#include "chrome/browser/favicon/favicon_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/favicon/core/favicon_service.h"

// static
favicon::FaviconService* FaviconServiceFactory::GetForProfile(
    Profile* profile) {
  // The cast holds because BuildServiceInstanceFor() makes no other type.
  return static_cast<favicon::FaviconService*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
}

// static
FaviconServiceFactory* FaviconServiceFactory::GetInstance() {
  // Made at the first call and never deleted, so its destructor does not run at process exit.
  static FaviconServiceFactory* const instance = new FaviconServiceFactory();
  return instance;
}

FaviconServiceFactory::FaviconServiceFactory()
    : BrowserContextKeyedServiceFactory("FaviconService") {}

FaviconServiceFactory::~FaviconServiceFactory() = default;

std::unique_ptr<KeyedService> FaviconServiceFactory::BuildServiceInstanceFor(
    content::BrowserContext* context) const {
  return std::make_unique<favicon::FaviconService>();
}
