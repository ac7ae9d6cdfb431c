// Factory of each profile's favicon store.
#ifndef CHROME_BROWSER_FAVICON_FAVICON_SERVICE_FACTORY_H_
#define CHROME_BROWSER_FAVICON_FAVICON_SERVICE_FACTORY_H_

#include <memory>

#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

class Profile;

namespace favicon {
// Enough for the pointer returned below; code that calls the service must include its own header.
class FaviconService;
}  // namespace favicon

// Does not override GetBrowserContextToUse(), unlike HistoryServiceFactory, so an off-the-record
// profile is not redirected to its original here.
class FaviconServiceFactory : public BrowserContextKeyedServiceFactory {
 public:
  // Null for an off-the-record profile.
  static favicon::FaviconService* GetForProfile(Profile* profile);
  static FaviconServiceFactory* GetInstance();

 private:
  // Private, so that GetInstance() is the one place that makes a factory.
  FaviconServiceFactory();
  ~FaviconServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override;
};

#endif  // CHROME_BROWSER_FAVICON_FAVICON_SERVICE_FACTORY_H_
