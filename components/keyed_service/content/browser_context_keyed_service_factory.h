// Base of the factories of services that each profile owns.
//
//   class FooServiceFactory : public BrowserContextKeyedServiceFactory {
//    public:
//     static FooService* GetForProfile(Profile* profile) {
//       return static_cast<FooService*>(
//           GetInstance()->GetServiceForBrowserContext(profile, true));
//     }
//    private:
//     std::unique_ptr<KeyedService> BuildServiceInstanceFor(
//         content::BrowserContext* context) const override;
//   };
#ifndef COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
#define COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_

#include "components/keyed_service/content/browser_context_keyed_service_templated_factory.h"
#include "components/keyed_service/core/keyed_service.h"

class BrowserContextKeyedServiceFactory
    : public BrowserContextKeyedServiceTemplatedFactory<KeyedService> {
 protected:
  // Registers the factory with the BrowserContextDependencyManager.
  explicit BrowserContextKeyedServiceFactory(const char* name)
      : BrowserContextKeyedServiceTemplatedFactory(name) {}
};

#endif  // COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
