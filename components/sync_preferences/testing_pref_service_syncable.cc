/*
 * Builds a syncable pref service on two TestingPrefStore objects and lets tests write either layer
 * directly. The setters and removers go through the two store accessors, which cast the base
 * class's pointers back to the type the constructor supplied.
 */
#include "components/sync_preferences/testing_pref_service_syncable.h"

#include <memory>
#include <utility>

namespace sync_preferences {

// Supplies a managed store, not null, so that SetManagedPref has somewhere to write.
TestingPrefServiceSyncable::TestingPrefServiceSyncable()
    : PrefServiceSyncable(std::make_unique<user_prefs::PrefRegistrySyncable>(),
                          std::make_unique<TestingPrefStore>(),
                          std::make_unique<TestingPrefStore>()) {}

TestingPrefServiceSyncable::~TestingPrefServiceSyncable() = default;

// The cast depends on the constructor having created a PrefRegistrySyncable.
user_prefs::PrefRegistrySyncable* TestingPrefServiceSyncable::registry() {
  return static_cast<user_prefs::PrefRegistrySyncable*>(
      DeprecatedGetPrefRegistry());
}

void TestingPrefServiceSyncable::SetUserPref(std::string_view path,
                                             base::Value value) {
  user_prefs_store()->SetValue(path, std::move(value));
}

void TestingPrefServiceSyncable::RemoveUserPref(std::string_view path) {
  user_prefs_store()->RemoveValue(path);
}

void TestingPrefServiceSyncable::SetManagedPref(std::string_view path,
                                                base::Value value) {
  managed_prefs_store()->SetValue(path, std::move(value));
}

void TestingPrefServiceSyncable::RemoveManagedPref(std::string_view path) {
  managed_prefs_store()->RemoveValue(path);
}

// static_cast does no check at run time, so this must change together with the store type chosen
// in the constructor.
TestingPrefStore* TestingPrefServiceSyncable::user_prefs_store() {
  return static_cast<TestingPrefStore*>(user_pref_store());
}

TestingPrefStore* TestingPrefServiceSyncable::managed_prefs_store() {
  return static_cast<TestingPrefStore*>(managed_pref_store());
}

}  // namespace sync_preferences
