// A service that one context (a profile) owns through its factory.
#ifndef COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_H_
#define COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_H_

class KeyedService {
 public:
  KeyedService() = default;
  KeyedService(const KeyedService&) = delete;
  KeyedService& operator=(const KeyedService&) = delete;
  virtual ~KeyedService() = default;

  // First of two destruction phases: every service of the context is shut
  // down, while the context and the other services still stand, before any
  // is destroyed. Drop references to other services here.
  virtual void Shutdown() {}
};

#endif  // COMPONENTS_KEYED_SERVICE_CORE_KEYED_SERVICE_H_
