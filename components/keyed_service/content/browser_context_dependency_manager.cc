#include "components/keyed_service/content/browser_context_dependency_manager.h"

#include <algorithm>

#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

// static
BrowserContextDependencyManager*
BrowserContextDependencyManager::GetInstance() {
  // Lives for the whole process, as the factories do.
  static BrowserContextDependencyManager* const instance =
      new BrowserContextDependencyManager();
  return instance;
}

BrowserContextDependencyManager::BrowserContextDependencyManager() = default;

BrowserContextDependencyManager::~BrowserContextDependencyManager() = default;

void BrowserContextDependencyManager::AddComponent(
    BrowserContextKeyedServiceFactory* factory) {
  factories_.push_back(factory);
}

void BrowserContextDependencyManager::RemoveComponent(
    BrowserContextKeyedServiceFactory* factory) {
  std::erase(factories_, factory);
}

void BrowserContextDependencyManager::RegisterProfilePrefsForServices(
    user_prefs::PrefRegistrySyncable* registry) {
  for (BrowserContextKeyedServiceFactory* factory : factories_)
    factory->RegisterProfilePrefs(registry);
}
