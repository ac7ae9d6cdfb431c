// A service that one context owns but that others may hold a reference to
// past the context's life (for instance a task on another thread).
#ifndef COMPONENTS_KEYED_SERVICE_CORE_REFCOUNTED_KEYED_SERVICE_H_
#define COMPONENTS_KEYED_SERVICE_CORE_REFCOUNTED_KEYED_SERVICE_H_

#include "base/memory/ref_counted.h"

class RefcountedKeyedService
    : public base::RefCountedThreadSafe<RefcountedKeyedService> {
 public:
  RefcountedKeyedService(const RefcountedKeyedService&) = delete;
  RefcountedKeyedService& operator=(const RefcountedKeyedService&) = delete;

  // Called on the UI thread when the context goes, before the factory drops
  // its reference; the object may live on while others hold it.
  virtual void ShutdownOnUIThread() = 0;

 protected:
  RefcountedKeyedService() = default;
  virtual ~RefcountedKeyedService() = default;

 private:
  friend class base::RefCountedThreadSafe<RefcountedKeyedService>;
};

#endif  // COMPONENTS_KEYED_SERVICE_CORE_REFCOUNTED_KEYED_SERVICE_H_
