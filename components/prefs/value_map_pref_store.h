// An in-memory pref store, e.g. for policy values.
#ifndef COMPONENTS_PREFS_VALUE_MAP_PREF_STORE_H_
#define COMPONENTS_PREFS_VALUE_MAP_PREF_STORE_H_

#include <string_view>

#include "base/values.h"
#include "components/prefs/pref_store.h"
#include "components/prefs/pref_value_map.h"

class ValueMapPrefStore : public PrefStore {
 public:
  ValueMapPrefStore();
  ValueMapPrefStore(const ValueMapPrefStore&) = delete;
  ValueMapPrefStore& operator=(const ValueMapPrefStore&) = delete;
  ~ValueMapPrefStore() override;

  // PrefStore:
  bool GetValue(std::string_view key,
                const base::Value** result) const override;

  // |key| is the full dotted path.
  void SetValue(std::string_view key, base::Value value);
  void RemoveValue(std::string_view key);

 private:
  PrefValueMap prefs_;
};

#endif  // COMPONENTS_PREFS_VALUE_MAP_PREF_STORE_H_
