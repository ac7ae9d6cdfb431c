/*
 * Keeps a map from key address to owned data; GetUserData() only lends its pointer, which dangles
 * once the entry is replaced or removed.
 */
#include "base/supports_user_data.h"

#include <utility>

namespace base {

SupportsUserData::SupportsUserData() = default;

SupportsUserData::~SupportsUserData() = default;

SupportsUserData::Data* SupportsUserData::GetUserData(const void* key) const {
  auto it = user_data_.find(key);
  return it == user_data_.end() ? nullptr : it->second.get();
}

void SupportsUserData::SetUserData(const void* key,
                                   std::unique_ptr<Data> data) {
  // Storing null leaves an entry that reads like a missing one.
  user_data_[key] = std::move(data);
}

void SupportsUserData::RemoveUserData(const void* key) {
  user_data_.erase(key);
}

}  // namespace base
