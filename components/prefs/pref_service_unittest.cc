/*
 * Exercises PrefService on top of two in-memory stores, one for user values and one for managed
 * values. The fixture registers prefs with known defaults and keeps raw pointers to both stores,
 * so a test can write beneath the service and then read through it, or write through it and look
 * at the store. The cases cover the order of the layers (managed, then user, then default), exact
 * type checks, and which writes count as changes. The last two tests do without the fixture, as
 * they need a registry or a read result of their own.
 */
#include "components/prefs/pref_service.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "base/values.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/testing_pref_store.h"
#include "components/prefs/value_map_pref_store.h"
#include "gtest/gtest.h"

namespace {

constexpr char kBool[] = "browser.show_home_button";
constexpr char kInt[] = "session.restore_on_startup";
constexpr char kString[] = "homepage";
constexpr char kList[] = "session.startup_urls";
constexpr char kDict[] = "profile.content_settings";
constexpr char kDouble[] = "zoom.level";

class PrefServiceTest : public testing::Test {
 protected:
  PrefServiceTest() {
    auto registry = std::make_unique<PrefRegistrySimple>();
    // The trailing 1 or 2 is the registration flags, which RegistrationFlagsAreKeptPerPref reads
    // back; kString is registered without them and reads as 0.
    registry->RegisterBooleanPref(kBool, true, 1);
    registry->RegisterIntegerPref(kInt, 4, 1);
    registry->RegisterStringPref(kString, "https://home.example/");
    base::Value::List urls;
    urls.Append("https://start.example");
    registry->RegisterListPref(kList, std::move(urls), 2);
    registry->RegisterDictionaryPref(kDict);
    registry->RegisterDoublePref(kDouble, 1.5);
    auto user = std::make_unique<TestingPrefStore>();
    auto managed = std::make_unique<ValueMapPrefStore>();
    // Taken before the moves below, which leave the local pointers null.
    user_ = user.get();
    managed_ = managed.get();
    prefs_ = std::make_unique<PrefService>(std::move(registry), std::move(user),
                                           std::move(managed));
  }

  // Both stores are owned by |prefs_|, so these pointers are valid only while it lives.
  TestingPrefStore* user_;
  ValueMapPrefStore* managed_;
  std::unique_ptr<PrefService> prefs_;
};

// Each row lays a user value, a managed value, both or neither over the default 4. With user 1 and
// managed 6 the result is 6, yet the user setting still counts as present.
TEST_F(PrefServiceTest, LayersDecideValueAndState) {
  struct Case {
    const char* name;
    std::optional<int> user;
    std::optional<int> managed;
    int expected;
    bool is_managed;
    bool has_user_setting;
    // Tells which layer supplies the value, not whether it equals the default: a stored user value
    // of 4 gives false.
    bool is_default;
  } cases[] = {
      {"default only", std::nullopt, std::nullopt, 4, false, false, true},
      {"user over default", 1, std::nullopt, 1, false, true, false},
      {"user equal to default", 4, std::nullopt, 4, false, true, false},
      {"managed over user", 1, 6, 6, true, true, false},
      {"managed alone", std::nullopt, 5, 5, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one service, so both layers are emptied first. Otherwise the user value 1 of
    // "managed over user" would still be there in "managed alone" and has_user_setting would be
    // true.
    prefs_->ClearPref(kInt);
    managed_->RemoveValue(kInt);
    if (c.user)
      prefs_->SetInteger(kInt, *c.user);
    if (c.managed)
      managed_->SetValue(kInt, base::Value(*c.managed));

    EXPECT_EQ(c.expected, prefs_->GetInteger(kInt));
    const PrefService::Preference* pref = prefs_->FindPreference(kInt);
    ASSERT_TRUE(pref);
    EXPECT_EQ(kInt, pref->name());
    EXPECT_EQ(base::Value::Type::INTEGER, pref->GetType());
    EXPECT_EQ(base::Value(c.expected), *pref->GetValue());
    EXPECT_EQ(c.is_managed, pref->IsManaged());
    EXPECT_EQ(c.is_managed, prefs_->IsManagedPreference(kInt));
    EXPECT_EQ(!c.is_managed, pref->IsUserModifiable());
    EXPECT_EQ(!c.is_managed, prefs_->IsUserModifiablePreference(kInt));
    EXPECT_EQ(c.has_user_setting, pref->HasUserSetting());
    EXPECT_EQ(c.has_user_setting, prefs_->HasPrefPath(kInt));
    EXPECT_EQ(c.is_default, pref->IsDefaultValue());
    EXPECT_EQ(base::Value(4), *prefs_->GetDefaultPrefValue(kInt));
  }
}

// A policy hides the user's value but does not block the write to the user store.
TEST_F(PrefServiceTest, UserValueSetUnderPolicyIsKeptForLater) {
  managed_->SetValue(kString, base::Value("https://policy.example/"));
  prefs_->SetString(kString, "https://mine.example/");
  EXPECT_EQ("https://policy.example/", prefs_->GetString(kString));
  ASSERT_TRUE(prefs_->GetUserPrefValue(kString));
  EXPECT_EQ("https://mine.example/",
            prefs_->GetUserPrefValue(kString)->GetString());

  // Removed in the store, without telling the service, so the next read has to look at the layers
  // again.
  managed_->RemoveValue(kString);
  EXPECT_EQ("https://mine.example/", prefs_->GetString(kString));
}

TEST_F(PrefServiceTest, ClearPrefBringsBackTheDefault) {
  prefs_->SetBoolean(kBool, false);
  EXPECT_FALSE(prefs_->GetBoolean(kBool));
  prefs_->ClearPref(kBool);
  EXPECT_TRUE(prefs_->GetBoolean(kBool));
  EXPECT_FALSE(prefs_->HasPrefPath(kBool));
  EXPECT_TRUE(prefs_->FindPreference(kBool)->IsDefaultValue());
}

// Lists are not merged across layers, and an empty stored list is a value of its own that hides
// the default entry.
TEST_F(PrefServiceTest, StoredListReplacesDefaultWhole) {
  ASSERT_EQ(1u, prefs_->GetList(kList).size());

  prefs_->SetList(kList, base::Value::List());
  EXPECT_TRUE(prefs_->GetList(kList).empty());
  EXPECT_TRUE(prefs_->HasPrefPath(kList));

  base::Value::List two;
  two.Append("https://a.example/");
  two.Append("https://b.example/");
  // Cloned because |two| is compared again after the call.
  prefs_->Set(kList, base::Value(two.Clone()));
  EXPECT_EQ(two, prefs_->GetList(kList));
}

// The values differ from the registered defaults, such as 6 against 4 and 2.25 against 1.5, so a
// read that fell through to the default would fail.
TEST_F(PrefServiceTest, EachTypeRoundTrips) {
  prefs_->SetBoolean(kBool, false);
  prefs_->SetInteger(kInt, 6);
  prefs_->SetDouble(kDouble, 2.25);
  prefs_->SetString(kString, "text that is no URL");
  base::Value::Dict dict;
  dict.Set("a", 1);
  prefs_->SetDict(kDict, dict.Clone());

  EXPECT_FALSE(prefs_->GetBoolean(kBool));
  EXPECT_EQ(6, prefs_->GetInteger(kInt));
  EXPECT_EQ(2.25, prefs_->GetDouble(kDouble));
  EXPECT_EQ("text that is no URL", prefs_->GetString(kString));
  EXPECT_EQ(dict, prefs_->GetDict(kDict));
  EXPECT_EQ(base::Value(6), prefs_->GetValue(kInt));
}

// Types must match exactly, with no conversion: even the integer 2 is refused for the double pref.
TEST_F(PrefServiceTest, WrongTypeOrUnregisteredSetIsIgnoredWithError) {
  struct Case {
    const char* path;
    base::Value value;
  } cases[] = {
      {kInt, base::Value("4")},
      {kBool, base::Value(1)},
      {kDouble, base::Value(2)},
      {kList, base::Value(base::Value::Dict())},
      {"not.registered", base::Value(true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new capture for each row, so the count of one error belongs to that row alone.
    base::test::ScopedLogCapture log;
    prefs_->Set(c.path, c.value);
    EXPECT_EQ(1u, log.messages(logging::LOGGING_ERROR).size());
    EXPECT_FALSE(user_->GetValue(c.path, nullptr));
  }
  // Checked after all rows: a refused Set must not leave the store with anything to commit.
  EXPECT_FALSE(user_->has_pending_write());
}

// A bad read logs once and returns the empty value of the type asked for.
TEST_F(PrefServiceTest, BadReadsGiveSafeDefaultsWithError) {
  base::test::ScopedLogCapture log;
  EXPECT_FALSE(prefs_->GetBoolean("not.registered"));
  EXPECT_EQ(0, prefs_->GetInteger(kString));
  EXPECT_EQ("", prefs_->GetString(kInt));
  EXPECT_TRUE(prefs_->GetList(kDict).empty());
  EXPECT_TRUE(prefs_->GetDict(kList).empty());
  EXPECT_TRUE(prefs_->GetValue("not.registered").is_none());
  // Six reads, six errors. Counted before the lookups below, so this test does not settle whether
  // those log.
  EXPECT_EQ(6u, log.messages(logging::LOGGING_ERROR).size());
  EXPECT_FALSE(prefs_->FindPreference("not.registered"));
  EXPECT_FALSE(prefs_->GetDefaultPrefValue("not.registered"));
  EXPECT_FALSE(prefs_->IsUserModifiablePreference("not.registered"));
}

// Writing straight to the stores gets past the type check in Set. A value of the wrong type then
// counts as absent: the int falls back to 4, and the bool stays true and unmanaged.
TEST_F(PrefServiceTest, StoredValueOfWrongTypeIsIgnored) {
  base::test::ScopedLogCapture log;
  user_->SetValue(kInt, base::Value("six"));
  managed_->SetValue(kBool, base::Value(0));
  EXPECT_EQ(4, prefs_->GetInteger(kInt));
  EXPECT_FALSE(prefs_->HasPrefPath(kInt));
  EXPECT_TRUE(prefs_->FindPreference(kInt)->IsDefaultValue());
  EXPECT_TRUE(prefs_->GetBoolean(kBool));
  EXPECT_FALSE(prefs_->IsManagedPreference(kBool));
  EXPECT_FALSE(log.messages(logging::LOGGING_ERROR).empty());
}

TEST_F(PrefServiceTest, RegistrationFlagsAreKeptPerPref) {
  EXPECT_EQ(1u, prefs_->FindPreference(kBool)->registration_flags());
  EXPECT_EQ(2u, prefs_->FindPreference(kList)->registration_flags());
  EXPECT_EQ(0u, prefs_->FindPreference(kString)->registration_flags());
  EXPECT_EQ(0u,
            prefs_->DeprecatedGetPrefRegistry()->GetRegistrationFlags("none"));
}

// The first set changes the store, so the commit counts 1. Setting 1 again and clearing a pref
// without a user value change nothing, so the second commit finds nothing pending and the count
// stays 1.
TEST_F(PrefServiceTest, SetAndClearReachTheStoreOnlyOnChange) {
  prefs_->SetInteger(kInt, 1);
  prefs_->CommitPendingWrite();
  EXPECT_EQ(1, user_->committed_writes());
  prefs_->SetInteger(kInt, 1);
  prefs_->ClearPref(kBool);
  prefs_->CommitPendingWrite();
  EXPECT_EQ(1, user_->committed_writes());
}

// The path alone makes the clash, as the second registration has another type. The last argument
// is a pattern that the output of the dying process must match.
TEST(PrefRegistryDeathTest, RegisteringTwiceFails) {
  PrefRegistrySimple registry;
  registry.RegisterBooleanPref("a.b", false);
  EXPECT_DEATH(registry.RegisterIntegerPref("a.b", 1), "a.b");
}

// A missing file means a new store rather than an error, while the parse and access failures both
// end as the same error status.
TEST(PrefServiceInitTest, StatusFollowsTheReadResult) {
  struct Case {
    PersistentPrefStore::PrefReadError error;
    PrefService::PrefInitializationStatus status;
  } cases[] = {
      {PersistentPrefStore::PREF_READ_ERROR_NONE,
       PrefService::INITIALIZATION_STATUS_SUCCESS},
      {PersistentPrefStore::PREF_READ_ERROR_NO_FILE,
       PrefService::INITIALIZATION_STATUS_CREATED_NEW_PREF_STORE},
      {PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE,
       PrefService::INITIALIZATION_STATUS_ERROR},
      {PersistentPrefStore::PREF_READ_ERROR_ACCESS_DENIED,
       PrefService::INITIALIZATION_STATUS_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    auto store = std::make_unique<TestingPrefStore>();
    // Has to come before the service is built, because the constructor already reads the store.
    store->set_read_error(c.error);
    PrefService prefs(std::make_unique<PrefRegistrySimple>(), std::move(store),
                      nullptr);
    EXPECT_EQ(c.status, prefs.GetInitializationStatus());
  }
}

}  // namespace
