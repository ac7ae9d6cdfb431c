// Base of the factories of reference-counted services that each profile
// owns; GetServiceForBrowserContext hands out a reference.
#ifndef COMPONENTS_KEYED_SERVICE_CONTENT_REFCOUNTED_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
#define COMPONENTS_KEYED_SERVICE_CONTENT_REFCOUNTED_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_

#include "components/keyed_service/content/browser_context_keyed_service_templated_factory.h"
#include "components/keyed_service/core/refcounted_keyed_service.h"

class RefcountedBrowserContextKeyedServiceFactory
    : public BrowserContextKeyedServiceTemplatedFactory<
          RefcountedKeyedService> {
 protected:
  // Registers the factory with the BrowserContextDependencyManager.
  explicit RefcountedBrowserContextKeyedServiceFactory(const char* name)
      : BrowserContextKeyedServiceTemplatedFactory(name) {}
};

#endif  // COMPONENTS_KEYED_SERVICE_CONTENT_REFCOUNTED_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
