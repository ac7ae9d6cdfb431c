/*
 * Maps each synced preference path to the data type that carries it, judged by its registration
 * flags. The constructor walks the prefs already in the registry, then installs a callback so that
 * later registrations take the same route. The queries consult only this map, so they answer alike
 * for an unsynced path and an unregistered one.
 */
#include "components/sync_preferences/pref_service_syncable.h"

#include <utility>

#include "base/functional/bind.h"

namespace syncer {

std::string_view DataTypeToDebugString(DataType type) {
  switch (type) {
    case PREFERENCES:
      return "Preferences";
    case PRIORITY_PREFERENCES:
      return "Priority Preferences";
  }
  return "";
}

}  // namespace syncer

namespace sync_preferences {

// The base class receives the registry, so |registry_| is fetched back from it as a plain pointer.
// The downcast holds because the parameter was a PrefRegistrySyncable.
PrefServiceSyncable::PrefServiceSyncable(
    std::unique_ptr<user_prefs::PrefRegistrySyncable> registry,
    std::unique_ptr<PersistentPrefStore> user_prefs,
    std::unique_ptr<PrefStore> managed_prefs)
    : PrefService(std::unique_ptr<PrefRegistry>(registry.release()),
                  std::move(user_prefs),
                  std::move(managed_prefs)),
      registry_(static_cast<user_prefs::PrefRegistrySyncable*>(
          DeprecatedGetPrefRegistry())) {
  for (const auto& [path, default_value] : registry_->defaults())
    AddRegisteredSyncablePreference(path,
                                    registry_->GetRegistrationFlags(path));
  // base::Unretained does not keep this object alive, so the destructor has to clear the callback.
  registry_->SetSyncableRegistrationCallback(
      base::BindRepeating(&PrefServiceSyncable::AddRegisteredSyncablePreference,
                          base::Unretained(this)));
}

PrefServiceSyncable::~PrefServiceSyncable() {
  // The base class is destroyed after this body, so without the reset the registry could still
  // hold a callback into a destroyed map.
  registry_->SetSyncableRegistrationCallback({});
}

bool PrefServiceSyncable::IsSyncable(std::string_view path) const {
  return GetDataTypeForPref(path).has_value();
}

std::optional<syncer::DataType> PrefServiceSyncable::GetDataTypeForPref(
    std::string_view path) const {
  auto it = synced_prefs_.find(path);
  if (it == synced_prefs_.end())
    return std::nullopt;
  return it->second;
}

std::vector<std::string> PrefServiceSyncable::GetSyncablePrefNames(
    syncer::DataType type) const {
  std::vector<std::string> names;
  for (const auto& [path, pref_type] : synced_prefs_) {
    if (pref_type == type)
      names.push_back(path);
  }
  return names;
}

void PrefServiceSyncable::AddRegisteredSyncablePreference(std::string_view path,
                                                          uint32_t flags) {
  // Priority is tested first: a pref carrying both flags is mapped to PRIORITY_PREFERENCES.
  if (flags & user_prefs::PrefRegistrySyncable::SYNCABLE_PRIORITY_PREF) {
    synced_prefs_.insert_or_assign(std::string(path),
                                   syncer::PRIORITY_PREFERENCES);
  } else if (flags & user_prefs::PrefRegistrySyncable::SYNCABLE_PREF) {
    synced_prefs_.insert_or_assign(std::string(path), syncer::PREFERENCES);
  }
}

}  // namespace sync_preferences
