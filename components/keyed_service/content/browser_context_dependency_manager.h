// Knows the factories of the services that each profile owns, and takes a
// profile's services down when the profile goes.
#ifndef COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_
#define COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_

#include <vector>

class KeyedServiceBaseFactory;

namespace content {
class BrowserContext;
}  // namespace content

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

  void AddComponent(KeyedServiceBaseFactory* factory);
  void RemoveComponent(KeyedServiceBaseFactory* factory);

  // Each factory's profile preferences, in the order the factories were
  // made.
  void RegisterProfilePrefsForServices(
      user_prefs::PrefRegistrySyncable* registry);

  // Shuts down every service of |context|, then destroys them; a service
  // goes before the services it depends on. A profile calls this from its
  // destructor while its own state still stands.
  void DestroyBrowserContextServices(content::BrowserContext* context);

 private:
  BrowserContextDependencyManager();
  ~BrowserContextDependencyManager();

  // The factories with each one after those it depends on.
  std::vector<KeyedServiceBaseFactory*> GetDependencyOrder() const;

  std::vector<KeyedServiceBaseFactory*> factories_;
};

#endif  // COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_DEPENDENCY_MANAGER_H_
