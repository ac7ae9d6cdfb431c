// Knows the factories of the services that each profile owns.
#ifndef COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_
#define COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_

#include <vector>

class BrowserContextKeyedServiceFactory;

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

class BrowserContextDependencyManager {
 public:
  static BrowserContextDependencyManager* GetInstance();

  BrowserContextDependencyManager(const BrowserContextDependencyManager&) =
      delete;
  BrowserContextDependencyManager& operator=(
      const BrowserContextDependencyManager&) = delete;

  void AddComponent(BrowserContextKeyedServiceFactory* factory);
  void RemoveComponent(BrowserContextKeyedServiceFactory* factory);

  // Each factory's profile preferences, in the order the factories were
  // made.
  void RegisterProfilePrefsForServices(
      user_prefs::PrefRegistrySyncable* registry);

 private:
  BrowserContextDependencyManager();
  ~BrowserContextDependencyManager();

  std::vector<BrowserContextKeyedServiceFactory*> factories_;
};

#endif  // COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_
