/*
 * Ties a factory to the manager's list for its lifetime: added on construction and removed on
 * destruction, so the manager does not call a factory that is gone.
 */
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

#include "components/keyed_service/content/browser_context_dependency_manager.h"

BrowserContextKeyedServiceFactory::BrowserContextKeyedServiceFactory(
    const char* name)
    : name_(name) {
  BrowserContextDependencyManager::GetInstance()->AddComponent(this);
}

BrowserContextKeyedServiceFactory::~BrowserContextKeyedServiceFactory() {
  BrowserContextDependencyManager::GetInstance()->RemoveComponent(this);
}
