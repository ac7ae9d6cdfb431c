// A flat map from full dotted paths to values.
#ifndef COMPONENTS_PREFS_PREF_VALUE_MAP_H_
#define COMPONENTS_PREFS_PREF_VALUE_MAP_H_

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/values.h"

class PrefValueMap {
 public:
  using Map = std::map<std::string, base::Value, std::less<>>;

  PrefValueMap();
  PrefValueMap(const PrefValueMap&) = delete;
  PrefValueMap& operator=(const PrefValueMap&) = delete;
  ~PrefValueMap();

  // Null when |key| holds no value.
  const base::Value* GetValue(std::string_view key) const;
  base::Value* GetMutableValue(std::string_view key);
  // Both return whether the map changed.
  bool SetValue(std::string_view key, base::Value value);
  bool RemoveValue(std::string_view key);

  const Map& values() const { return values_; }

 private:
  Map values_;
};

#endif  // COMPONENTS_PREFS_PREF_VALUE_MAP_H_
