// Factory of each profile's history. An off-the-record profile records
// nothing: it is handed its original profile's history only on explicit
// access, for reading.
#ifndef CHROME_BROWSER_HISTORY_HISTORY_SERVICE_FACTORY_H_
#define CHROME_BROWSER_HISTORY_HISTORY_SERVICE_FACTORY_H_

#include <memory>

#include "components/keyed_service/content/browser_context_keyed_service_factory.h"
#include "components/keyed_service/core/service_access_type.h"

class Profile;

namespace history {
class HistoryService;
}  // namespace history

class HistoryServiceFactory : public BrowserContextKeyedServiceFactory {
 public:
  // Null for an off-the-record profile on implicit access.
  static history::HistoryService* GetForProfile(Profile* profile,
                                                ServiceAccessType access_type);
  // Without building the service.
  static history::HistoryService* GetForProfileIfExists(
      Profile* profile,
      ServiceAccessType access_type);
  static HistoryServiceFactory* GetInstance();

 private:
  HistoryServiceFactory();
  ~HistoryServiceFactory() override;

  static history::HistoryService* GetService(Profile* profile,
                                             ServiceAccessType access_type,
                                             bool create);

  // BrowserContextKeyedServiceFactory:
  content::BrowserContext* GetBrowserContextToUse(
      content::BrowserContext* context) const override;
  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override;
};

#endif  // CHROME_BROWSER_HISTORY_HISTORY_SERVICE_FACTORY_H_
