// Base of the factories of services that each profile owns.
#ifndef COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
#define COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_

#include <string>

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

class BrowserContextKeyedServiceFactory {
 public:
  BrowserContextKeyedServiceFactory(const BrowserContextKeyedServiceFactory&) =
      delete;
  BrowserContextKeyedServiceFactory& operator=(
      const BrowserContextKeyedServiceFactory&) = delete;

  const std::string& name() const { return name_; }

  // The profile preferences of this factory's service.
  virtual void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) {}

 protected:
  // Registers the factory with the BrowserContextDependencyManager.
  explicit BrowserContextKeyedServiceFactory(const char* name);
  virtual ~BrowserContextKeyedServiceFactory();

 private:
  const std::string name_;
};

#endif  // COMPONENTS_KEYED_SERVICE_CONTENT_BROWSER_CONTEXT_KEYED_SERVICE_FACTORY_H_
