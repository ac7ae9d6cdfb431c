// What every factory of keyed services has: a name, the factories its
// service depends on, its profile preferences and the two destruction
// phases the dependency manager drives.
#ifndef COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_BASE_FACTORY_H_
#define COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_BASE_FACTORY_H_

#include <string>
#include <vector>

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

class KeyedServiceBaseFactory {
 public:
  KeyedServiceBaseFactory(const KeyedServiceBaseFactory&) = delete;
  KeyedServiceBaseFactory& operator=(const KeyedServiceBaseFactory&) = delete;

  const std::string& name() const { return name_; }

  // The factories whose services this factory's service uses; theirs are
  // shut down and destroyed after this one's.
  const std::vector<KeyedServiceBaseFactory*>& dependencies() const {
    return dependencies_;
  }

  // The profile preferences of this factory's service.
  virtual void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) {}

  // The two destruction phases for |context|: shut the service down, then
  // drop it. Both are no-ops when the context has no service.
  virtual void ContextShutdown(void* context) = 0;
  virtual void ContextDestroyed(void* context) = 0;

 protected:
  explicit KeyedServiceBaseFactory(const char* name) : name_(name) {}
  virtual ~KeyedServiceBaseFactory() = default;

  void DependsOn(KeyedServiceBaseFactory* other) {
    dependencies_.push_back(other);
  }

 private:
  const std::string name_;
  std::vector<KeyedServiceBaseFactory*> dependencies_;
};

#endif  // COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_BASE_FACTORY_H_
