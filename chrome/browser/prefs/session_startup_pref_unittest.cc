/*
 * Checks how a start-up choice is turned into its stored integer and back, and how it passes
 * through a profile's preferences. The plain tests cover the number mapping alone. The fixture
 * tests write either through SetStartupPref or straight into the testing preference service, then
 * read the result with GetStartupPref. Writing directly lets them set up what SetStartupPref has
 * no way to produce, such as malformed list entries and policy values.
 */
#include "chrome/browser/prefs/session_startup_pref.h"

#include "base/at_exit.h"
#include "base/values.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace {

// Stored numbers and enum values are two separate numberings, so a cast cannot replace the
// conversion: stored 4 is URLS, whose enum value is 3, while enum value 4 is LAST_AND_URLS. The
// rows from 5 down to -1 pin the fallback, where an unknown or out-of-range number opens the
// new-tab page instead of failing.
TEST(SessionStartupPrefTest, StoredValueToType) {
  struct {
    int stored;
    SessionStartupPref::Type type;
    bool restores;
    bool opens_urls;
  } cases[] = {
      {1, SessionStartupPref::LAST, true, false},
      {4, SessionStartupPref::URLS, false, true},
      {6, SessionStartupPref::LAST_AND_URLS, true, true},
      {5, SessionStartupPref::DEFAULT, false, false},
      {2, SessionStartupPref::DEFAULT, false, false},
      {3, SessionStartupPref::DEFAULT, false, false},
      {0, SessionStartupPref::DEFAULT, false, false},
      {7, SessionStartupPref::DEFAULT, false, false},
      {-1, SessionStartupPref::DEFAULT, false, false},
  };
  for (const auto& c : cases) {
    // Names the stored number in a failure message, since the rows share the same expectations.
    SCOPED_TRACE(c.stored);
    const SessionStartupPref pref(
        SessionStartupPref::PrefValueToType(c.stored));
    EXPECT_EQ(c.type, pref.type);
    EXPECT_EQ(c.restores, pref.ShouldRestoreLastSession());
    EXPECT_EQ(c.opens_urls, pref.ShouldOpenUrls());
  }
}

// The mapping does not round-trip for each number: 2 reads as DEFAULT, and DEFAULT is written as
// 5.
TEST(SessionStartupPrefTest, TypeToStoredValue) {
  EXPECT_EQ(1, SessionStartupPref::TypeToPrefValue(SessionStartupPref::LAST));
  EXPECT_EQ(4, SessionStartupPref::TypeToPrefValue(SessionStartupPref::URLS));
  EXPECT_EQ(6, SessionStartupPref::TypeToPrefValue(
                   SessionStartupPref::LAST_AND_URLS));
  EXPECT_EQ(5,
            SessionStartupPref::TypeToPrefValue(SessionStartupPref::DEFAULT));
}

class SessionStartupPrefProfileTest : public testing::Test {
 protected:
  sync_preferences::TestingPrefServiceSyncable* prefs() {
    return profile_.GetTestingPrefService();
  }

  // Declared before profile_ so that it is built first and destroyed last; singletons made on the
  // profile's behalf are then torn down after the profile.
  base::ShadowingAtExitManager at_exit_;
  TestingProfile profile_;
};

TEST_F(SessionStartupPrefProfileTest, SetWritesCanonicalUrlsAndReadsBack) {
  SessionStartupPref pref(SessionStartupPref::LAST_AND_URLS);
  // GURL canonicalizes the first address: scheme and host become lower case, the default https
  // port 443 is dropped and an empty path becomes "/".
  pref.urls = {GURL("HTTPS://Example.TEST:443"), GURL("http://a.test/x")};
  SessionStartupPref::SetStartupPref(&profile_, pref);

  EXPECT_EQ(6, prefs()->GetInteger(prefs::kRestoreOnStartup));
  const base::Value::List& stored =
      prefs()->GetList(prefs::kURLsToRestoreOnStartup);
  // An assertion rather than an expectation, because the indexing below needs both entries.
  ASSERT_EQ(2u, stored.size());
  EXPECT_EQ("https://example.test/", stored[0].GetString());
  EXPECT_EQ("http://a.test/x", stored[1].GetString());
  EXPECT_FALSE(SessionStartupPref::TypeIsDefault(prefs()));

  const SessionStartupPref read = SessionStartupPref::GetStartupPref(&profile_);
  EXPECT_EQ(SessionStartupPref::LAST_AND_URLS, read.type);
  EXPECT_EQ(pref.urls, read.urls);
}

TEST_F(SessionStartupPrefProfileTest, InvalidStoredUrlsAreSkipped) {
  // One string that does not parse, one entry that is not a string and one good URL. Only the last
  // may come back, and the bad ones must not discard the whole list.
  base::Value::List urls;
  urls.Append("not a url");
  urls.Append(3);
  urls.Append("https://b.test/");
  prefs()->SetUserPref(prefs::kURLsToRestoreOnStartup,
                       base::Value(std::move(urls)));
  const SessionStartupPref read = SessionStartupPref::GetStartupPref(&profile_);
  ASSERT_EQ(1u, read.urls.size());
  EXPECT_EQ("https://b.test/", read.urls[0].spec());
}

TEST_F(SessionStartupPrefProfileTest, ManagedValuesWinAndAreNotWritten) {
  EXPECT_TRUE(SessionStartupPref::TypeIsDefault(prefs()));
  // 1 is the stored number for LAST. It goes in the managed layer, so TypeIsDefault turns false
  // although the user has stored nothing.
  prefs()->SetManagedPref(prefs::kRestoreOnStartup, base::Value(1));
  EXPECT_TRUE(SessionStartupPref::TypeIsManaged(prefs()));
  EXPECT_FALSE(SessionStartupPref::URLsAreManaged(prefs()));
  EXPECT_FALSE(SessionStartupPref::TypeIsDefault(prefs()));

  SessionStartupPref pref(SessionStartupPref::URLS);
  pref.urls = {GURL("https://c.test/")};
  // Without the policy this would store 4 for the type; with it, only the URL list reaches the
  // user's values.
  SessionStartupPref::SetStartupPref(&profile_, pref);

  // The managed type was not overwritten; the URLs were.
  EXPECT_FALSE(prefs()->HasPrefPath(prefs::kRestoreOnStartup));
  EXPECT_TRUE(prefs()->HasPrefPath(prefs::kURLsToRestoreOnStartup));
  // The result mixes layers: the type comes from the policy and the URL from the user's list.
  const SessionStartupPref read = SessionStartupPref::GetStartupPref(&profile_);
  EXPECT_EQ(SessionStartupPref::LAST, read.type);
  ASSERT_EQ(1u, read.urls.size());

  base::Value::List managed_urls;
  managed_urls.Append("https://managed.test/");
  prefs()->SetManagedPref(prefs::kURLsToRestoreOnStartup,
                          base::Value(std::move(managed_urls)));
  EXPECT_TRUE(SessionStartupPref::URLsAreManaged(prefs()));
  // A different address from the managed one, so that the read below shows which layer won.
  pref.urls = {GURL("https://d.test/")};
  SessionStartupPref::SetStartupPref(&profile_, pref);
  const SessionStartupPref managed =
      SessionStartupPref::GetStartupPref(&profile_);
  ASSERT_EQ(1u, managed.urls.size());
  EXPECT_EQ("https://managed.test/", managed.urls[0].spec());
}

}  // namespace
