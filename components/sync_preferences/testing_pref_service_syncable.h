// A syncable pref service over in-memory user and managed stores, for tests.
#ifndef COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_
#define COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_

#include <string_view>

#include "base/values.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/testing_pref_store.h"
#include "components/sync_preferences/pref_service_syncable.h"

namespace sync_preferences {

class TestingPrefServiceSyncable : public PrefServiceSyncable {
 public:
  // A fresh registry; prefs may be registered on it at any time.
  TestingPrefServiceSyncable();
  TestingPrefServiceSyncable(const TestingPrefServiceSyncable&) = delete;
  TestingPrefServiceSyncable& operator=(const TestingPrefServiceSyncable&) =
      delete;
  ~TestingPrefServiceSyncable() override;

  user_prefs::PrefRegistrySyncable* registry();

  // These write the stores directly, without the type checks of Set.
  void SetUserPref(std::string_view path, base::Value value);
  void RemoveUserPref(std::string_view path);
  void SetManagedPref(std::string_view path, base::Value value);
  void RemoveManagedPref(std::string_view path);

  TestingPrefStore* user_prefs_store();
  TestingPrefStore* managed_prefs_store();
};

}  // namespace sync_preferences

#endif  // COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_
