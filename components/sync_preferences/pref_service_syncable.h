// A profile's pref service, knowing which prefs are synced and how.
#ifndef COMPONENTS_SYNC_PREFERENCES_PREF_SERVICE_SYNCABLE_H_
#define COMPONENTS_SYNC_PREFERENCES_PREF_SERVICE_SYNCABLE_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/persistent_pref_store.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/pref_store.h"

namespace syncer {

// The sync data types that carry preferences.
enum DataType {
  PREFERENCES,
  PRIORITY_PREFERENCES,
};

// "Preferences" or "Priority Preferences".
std::string_view DataTypeToDebugString(DataType type);

}  // namespace syncer

namespace sync_preferences {

class PrefServiceSyncable : public PrefService {
 public:
  PrefServiceSyncable(
      std::unique_ptr<user_prefs::PrefRegistrySyncable> registry,
      std::unique_ptr<PersistentPrefStore> user_prefs,
      std::unique_ptr<PrefStore> managed_prefs);
  PrefServiceSyncable(const PrefServiceSyncable&) = delete;
  PrefServiceSyncable& operator=(const PrefServiceSyncable&) = delete;
  ~PrefServiceSyncable() override;

  // Registered with SYNCABLE_PREF or SYNCABLE_PRIORITY_PREF.
  bool IsSyncable(std::string_view path) const;
  // The data type that syncs |path|; nullopt for a pref kept on the device.
  std::optional<syncer::DataType> GetDataTypeForPref(
      std::string_view path) const;
  // The synced prefs of |type|, in byte order.
  std::vector<std::string> GetSyncablePrefNames(syncer::DataType type) const;

  // Called for every registered pref, also for those registered later:
  // SYNCABLE_PRIORITY_PREF gives "Priority Preferences", SYNCABLE_PREF
  // "Preferences", neither keeps the pref on the device.
  void AddRegisteredSyncablePreference(std::string_view path, uint32_t flags);

 private:
  user_prefs::PrefRegistrySyncable* const registry_;
  std::map<std::string, syncer::DataType, std::less<>> synced_prefs_;
};

}  // namespace sync_preferences

#endif  // COMPONENTS_SYNC_PREFERENCES_PREF_SERVICE_SYNCABLE_H_
