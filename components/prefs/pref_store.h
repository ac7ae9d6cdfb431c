// A read-only source of preference values, keyed by dotted path.
#ifndef COMPONENTS_PREFS_PREF_STORE_H_
#define COMPONENTS_PREFS_PREF_STORE_H_

#include <string_view>

#include "base/values.h"

class PrefStore {
 public:
  PrefStore() = default;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  virtual ~PrefStore() = default;

  // Sets |result| (which may be null) and returns true when |key| holds a
  // value; the pointer stays valid until the store next changes.
  virtual bool GetValue(std::string_view key,
                        const base::Value** result) const = 0;
};

#endif  // COMPONENTS_PREFS_PREF_STORE_H_
