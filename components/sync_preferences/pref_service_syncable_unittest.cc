/*
 * Checks how registration flags become sync data types, for prefs registered before and after the
 * service is built. It also checks the layering of managed, user and default values in the testing
 * service. The flag table drives both the registration and the expectations, so a new row with a
 * synced type also needs its path in the name lists of ExpectFlags.
 */
#include "components/sync_preferences/pref_service_syncable.h"

#include <optional>
#include <string>
#include <vector>

#include "base/values.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace sync_preferences {
namespace {

using Registry = user_prefs::PrefRegistrySyncable;

// One registration and its expected outcome; |type| is nullopt when the pref is not synced.
struct FlagCase {
  const char* path;
  uint32_t flags;
  std::optional<syncer::DataType> type;
};

constexpr FlagCase kFlagCases[] = {
    {"zuv.first_init", 0, std::nullopt},
    {"homepage", Registry::SYNCABLE_PREF, syncer::PREFERENCES},
    {"session.restore_on_startup", Registry::SYNCABLE_PREF,
     syncer::PREFERENCES},
    {"priority.pref", Registry::SYNCABLE_PRIORITY_PREF,
     syncer::PRIORITY_PREFERENCES},
};

// All paths of kFlagCases must be registered before this call, since the result of FindPreference
// is dereferenced.
void ExpectFlags(TestingPrefServiceSyncable& prefs) {
  for (const FlagCase& c : kFlagCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.flags, prefs.FindPreference(c.path)->registration_flags());
    EXPECT_EQ(c.type.has_value(), prefs.IsSyncable(c.path));
    EXPECT_EQ(c.type, prefs.GetDataTypeForPref(c.path));
  }
  // The whole list is compared, so zuv.first_init, with flags 0, and priority.pref must both be
  // absent here.
  EXPECT_EQ(
      (std::vector<std::string>{"homepage", "session.restore_on_startup"}),
      prefs.GetSyncablePrefNames(syncer::PREFERENCES));
  EXPECT_EQ(std::vector<std::string>{"priority.pref"},
            prefs.GetSyncablePrefNames(syncer::PRIORITY_PREFERENCES));
}

TEST(PrefServiceSyncableTest, FlagsChooseTheDataType) {
  // Registered after the service exists, as TestingPrefServiceSyncable allows.
  TestingPrefServiceSyncable prefs;
  for (const FlagCase& c : kFlagCases)
    prefs.registry()->RegisterBooleanPref(c.path, false, c.flags);
  ExpectFlags(prefs);
  // An unknown path gives false, just like a registered pref without sync flags.
  EXPECT_FALSE(prefs.IsSyncable("not.registered"));
}

TEST(PrefServiceSyncableTest, PrefsRegisteredBeforeConstructionAreSeen) {
  auto registry = std::make_unique<Registry>();
  registry->RegisterIntegerPref("a", 0, Registry::SYNCABLE_PREF);
  registry->RegisterIntegerPref("b", 0);
  // Taken before the move empties |registry|; the object itself lives on inside the service.
  Registry* raw_registry = registry.get();
  PrefServiceSyncable prefs(std::move(registry),
                            std::make_unique<TestingPrefStore>(), nullptr);
  // The constructor's walk could see only "a" and "b", so "c" can reach the map only through the
  // registration callback.
  raw_registry->RegisterIntegerPref("c", 0, Registry::SYNCABLE_PRIORITY_PREF);
  EXPECT_TRUE(prefs.IsSyncable("a"));
  EXPECT_FALSE(prefs.IsSyncable("b"));
  EXPECT_EQ(syncer::PRIORITY_PREFERENCES, prefs.GetDataTypeForPref("c"));
}

TEST(PrefServiceSyncableTest, DataTypeNames) {
  EXPECT_EQ("Preferences", syncer::DataTypeToDebugString(syncer::PREFERENCES));
  EXPECT_EQ("Priority Preferences",
            syncer::DataTypeToDebugString(syncer::PRIORITY_PREFERENCES));
}

TEST(TestingPrefServiceSyncableTest, ManagedPrefWinsOverUserPref) {
  TestingPrefServiceSyncable prefs;
  // The default is true and the user value below is false, so a read of false can come only from
  // the user store.
  prefs.registry()->RegisterBooleanPref("browser.show_home_button", true,
                                        Registry::SYNCABLE_PREF);
  prefs.SetUserPref("browser.show_home_button", base::Value(false));
  EXPECT_FALSE(prefs.GetBoolean("browser.show_home_button"));

  prefs.SetManagedPref("browser.show_home_button", base::Value(true));
  EXPECT_TRUE(prefs.GetBoolean("browser.show_home_button"));
  EXPECT_TRUE(prefs.IsManagedPreference("browser.show_home_button"));
  EXPECT_TRUE(prefs.HasPrefPath("browser.show_home_button"));

  // The user value false stayed in its own store beneath the managed one and shows again.
  prefs.RemoveManagedPref("browser.show_home_button");
  EXPECT_FALSE(prefs.GetBoolean("browser.show_home_button"));
  prefs.RemoveUserPref("browser.show_home_button");
  // Asks for the source of the value, because true alone could also come from a managed value.
  EXPECT_TRUE(
      prefs.FindPreference("browser.show_home_button")->IsDefaultValue());
  EXPECT_EQ(PrefService::INITIALIZATION_STATUS_SUCCESS,
            prefs.GetInitializationStatus());
}

}  // namespace
}  // namespace sync_preferences
