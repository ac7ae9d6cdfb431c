// The shared body of the factories of per-context services: builds a
// context's service on first use, keeps it for the context's life and
// drives its shutdown. ServiceType is KeyedService (owned) or
// RefcountedKeyedService (shared).
#ifndef COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_TEMPLATED_FACTORY_H_
#define COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_TEMPLATED_FACTORY_H_

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/keyed_service/core/keyed_service_base_factory.h"
#include "components/keyed_service/core/refcounted_keyed_service.h"
#include "content/public/browser/browser_context.h"

template <typename ServiceType>
class BrowserContextKeyedServiceTemplatedFactory
    : public KeyedServiceBaseFactory {
 public:
  static constexpr bool kRefcounted =
      std::is_base_of_v<RefcountedKeyedService, ServiceType>;
  // How the factory holds a service, and how it hands one out.
  using OwnedServicePtr = std::conditional_t<kRefcounted,
                                             scoped_refptr<ServiceType>,
                                             std::unique_ptr<ServiceType>>;
  using ServicePtr =
      std::conditional_t<kRefcounted, scoped_refptr<ServiceType>, ServiceType*>;
  using TestingFactory =
      base::RepeatingCallback<OwnedServicePtr(content::BrowserContext*)>;

  // From now on |context|'s service comes from |testing_factory|, or there
  // is none when it is null. A service built before is shut down and
  // dropped first.
  void SetTestingFactory(content::BrowserContext* context,
                         TestingFactory testing_factory) {
    ContextShutdown(context);
    ContextDestroyed(context);
    testing_factories_[context] = std::move(testing_factory);
  }
  ServicePtr SetTestingFactoryAndUse(content::BrowserContext* context,
                                     TestingFactory testing_factory) {
    SetTestingFactory(context, std::move(testing_factory));
    return GetServiceForBrowserContext(context, /*create=*/true);
  }

  // KeyedServiceBaseFactory:
  void ContextShutdown(void* context) override {
    auto it = services_.find(static_cast<content::BrowserContext*>(context));
    if (it == services_.end() || !it->second)
      return;
    if constexpr (kRefcounted)
      it->second->ShutdownOnUIThread();
    else
      it->second->Shutdown();
  }
  void ContextDestroyed(void* context) override {
    auto* browser_context = static_cast<content::BrowserContext*>(context);
    // Moved out first, so a service that asks for itself while it is
    // destroyed finds no half-removed entry.
    auto it = services_.find(browser_context);
    if (it != services_.end()) {
      OwnedServicePtr service = std::move(it->second);
      services_.erase(it);
    }
    testing_factories_.erase(browser_context);
  }

 protected:
  explicit BrowserContextKeyedServiceTemplatedFactory(const char* name)
      : KeyedServiceBaseFactory(name) {
    BrowserContextDependencyManager::GetInstance()->AddComponent(this);
  }
  ~BrowserContextKeyedServiceTemplatedFactory() override {
    BrowserContextDependencyManager::GetInstance()->RemoveComponent(this);
  }

  // The service of the context this factory uses for |context|; built on
  // first use when |create|. Null when the factory declines the context or
  // builds no service for it.
  ServicePtr GetServiceForBrowserContext(content::BrowserContext* context,
                                         bool create) {
    context = GetBrowserContextToUse(context);
    if (!context)
      return nullptr;
    auto it = services_.find(context);
    if (it != services_.end())
      return Hand(it->second);
    if (!create)
      return nullptr;
    OwnedServicePtr service;
    auto testing = testing_factories_.find(context);
    if (testing == testing_factories_.end())
      service = BuildServiceInstanceFor(context);
    else if (testing->second)
      service = testing->second.Run(context);
    // Building may have asked for this service again; the first one kept
    // wins.
    auto [kept, inserted] = services_.emplace(context, std::move(service));
    return Hand(kept->second);
  }

  // The context whose service serves |context|, or null to decline it. By
  // default off-the-record contexts get none.
  virtual content::BrowserContext* GetBrowserContextToUse(
      content::BrowserContext* context) const {
    return context->IsOffTheRecord() ? nullptr : context;
  }

  // Builds the service of |context| (already the context to use).
  virtual OwnedServicePtr BuildServiceInstanceFor(
      content::BrowserContext* context) const = 0;

 private:
  static ServicePtr Hand(const OwnedServicePtr& service) {
    if constexpr (kRefcounted)
      return service;
    else
      return service.get();
  }

  std::map<content::BrowserContext*, OwnedServicePtr> services_;
  std::map<content::BrowserContext*, TestingFactory> testing_factories_;
};

#endif  // COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_TEMPLATED_FACTORY_H_
