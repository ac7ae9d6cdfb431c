/*
 * Implements the map that both in-memory stores build on; its setters report real changes, which
 * lets a caller skip needless writes.
 */
#include "components/prefs/pref_value_map.h"

#include <utility>

PrefValueMap::PrefValueMap() = default;

PrefValueMap::~PrefValueMap() = default;

const base::Value* PrefValueMap::GetValue(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// Edits made through this pointer bypass the comparison in SetValue, so the map cannot report
// them.
base::Value* PrefValueMap::GetMutableValue(std::string_view key) {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool PrefValueMap::SetValue(std::string_view key, base::Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    return true;
  }
  if (it->second == value)
    return false;
  it->second = std::move(value);
  return true;
}

bool PrefValueMap::RemoveValue(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end())
    return false;
  values_.erase(it);
  return true;
}
