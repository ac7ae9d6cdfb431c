/*
 * Passes reads and writes on to a PrefValueMap. The map's report of a change is dropped, since
 * this store keeps no pending state and notifies no one.
 */
#include "components/prefs/value_map_pref_store.h"

#include <utility>

ValueMapPrefStore::ValueMapPrefStore() = default;

ValueMapPrefStore::~ValueMapPrefStore() = default;

bool ValueMapPrefStore::GetValue(std::string_view key,
                                 const base::Value** result) const {
  const base::Value* value = prefs_.GetValue(key);
  if (result)
    *result = value;
  return value != nullptr;
}

void ValueMapPrefStore::SetValue(std::string_view key, base::Value value) {
  prefs_.SetValue(key, std::move(value));
}

void ValueMapPrefStore::RemoveValue(std::string_view key) {
  prefs_.RemoveValue(key);
}
