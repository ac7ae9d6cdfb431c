/*
 * Keeps the registered factories in the order they were added and walks them to register profile
 * preferences and to take a context's services down. Registration follows that order, while
 * teardown computes an order afresh from the factories' dependencies and runs it backwards, so
 * that dependents go first.
 */
#include "components/keyed_service/content/browser_context_dependency_manager.h"

#include <algorithm>
#include <functional>
#include <set>

#include "components/keyed_service/core/keyed_service_base_factory.h"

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
    KeyedServiceBaseFactory* factory) {
  factories_.push_back(factory);
}

void BrowserContextDependencyManager::RemoveComponent(
    KeyedServiceBaseFactory* factory) {
  std::erase(factories_, factory);
}

void BrowserContextDependencyManager::RegisterProfilePrefsForServices(
    user_prefs::PrefRegistrySyncable* registry) {
  for (KeyedServiceBaseFactory* factory : factories_)
    factory->RegisterProfilePrefs(registry);
}

// Two passes, because a service may still use others during its shutdown: none is destroyed until
// all have been shut down. Both passes follow the one order computed at the start.
void BrowserContextDependencyManager::DestroyBrowserContextServices(
    content::BrowserContext* context) {
  const std::vector<KeyedServiceBaseFactory*> order = GetDependencyOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    (*it)->ContextShutdown(context);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    (*it)->ContextDestroyed(context);
}

std::vector<KeyedServiceBaseFactory*>
BrowserContextDependencyManager::GetDependencyOrder() const {
  std::vector<KeyedServiceBaseFactory*> order;
  std::set<KeyedServiceBaseFactory*> seen;
  // Depth first, dependencies before the factory; a cycle is cut where it
  // closes. Only registered factories are listed.
  std::function<void(KeyedServiceBaseFactory*)> visit =
      [&](KeyedServiceBaseFactory* factory) {
        // Marked before its dependencies are visited, so a factory reached by several paths is
        // listed once. If A and B depend on each other and A is visited first, B finds A marked,
        // and the result is B, A.
        if (!seen.insert(factory).second)
          return;
        for (KeyedServiceBaseFactory* dependency : factory->dependencies())
          visit(dependency);
        if (std::find(factories_.begin(), factories_.end(), factory) !=
            factories_.end()) {
          order.push_back(factory);
        }
      };
  for (KeyedServiceBaseFactory* factory : factories_)
    visit(factory);
  return order;
}
