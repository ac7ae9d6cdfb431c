/*
 * Exercises ProfileImpl against real preference files in an overridden user-data directory. Two
 * tests write a value through a short-lived profile and then look for it on disk, once through a
 * second profile on the same directory and once in the raw file. The others build the three kinds
 * side by side and check that the off-the-record profile made on request links back to its
 * original without sharing stored values.
 */
#include "chrome/browser/profiles/profile_impl.h"

#include <memory>
#include <string>

#include "base/at_exit.h"
#include "base/files/file_util.h"
#include "base/test/scoped_path_override.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "gtest/gtest.h"

namespace {

// gtest builds a new fixture for each test, so no preference file carries over from one test to
// the next.
class ProfileImplTest : public testing::Test {
 protected:
  ProfileImplTest() : user_data_dir_(chrome::DIR_USER_DATA) {}

  base::FilePath profile_path() const {
    return user_data_dir_.path().Append("Default");
  }
  // Uses the same directory on each call, so calling it again after the earlier profile is
  // destroyed acts like a browser restart.
  std::unique_ptr<ProfileImpl> MakeProfile() {
    base::CreateDirectory(profile_path());
    return std::make_unique<ProfileImpl>(profile_path(), "en-US");
  }

  // Declared first and so destroyed last: singletons created during a test are torn down after the
  // path override is gone.
  base::ShadowingAtExitManager at_exit_;
  base::ScopedPathOverride user_data_dir_;
};

TEST_F(ProfileImplTest, IsNewProfile) {
  // Not the first run: only a profile whose preference file is new.
  {
    first_run::ScopedFirstRunOverrideForTesting not_first_run(false);
    std::unique_ptr<ProfileImpl> profile = MakeProfile();
    // The directory exists before the profile is constructed, so being new depends on the
    // preference file and not on the directory.
    EXPECT_TRUE(base::PathExists(profile_path()));
    EXPECT_TRUE(profile->IsNewProfile());
    profile->GetPrefs()->SetString(prefs::kProfileName, "Work");
  }
  {
    first_run::ScopedFirstRunOverrideForTesting not_first_run(false);
    // The first profile was destroyed at the end of its block, so "Work" can only come from the
    // file it left behind.
    std::unique_ptr<ProfileImpl> profile = MakeProfile();
    EXPECT_FALSE(profile->IsNewProfile());
    EXPECT_EQ("Work", profile->GetPrefs()->GetString(prefs::kProfileName));
  }
  // On the first run every profile counts as new.
  {
    first_run::ScopedFirstRunOverrideForTesting first_run(true);
    // The preference file exists by now, so the first-run override alone makes this true.
    EXPECT_TRUE(MakeProfile()->IsNewProfile());
  }
}

TEST_F(ProfileImplTest, PreferencesFileHoldsStoredValuesNested) {
  // The temporary profile dies at the end of this statement, and the file is read only after that.
  // No explicit commit is made, so the test also covers saving on destruction.
  MakeProfile()->GetPrefs()->SetInteger(prefs::kRestoreOnStartup, 1);
  std::string contents;
  ASSERT_TRUE(
      base::ReadFileToString(profile_path().Append("Preferences"), &contents));
  // Matches only the last part of the key, as nested dictionaries store it, and expects no space
  // after the colon.
  EXPECT_NE(std::string::npos, contents.find("\"restore_on_startup\":1"))
      << contents;
  // Registered defaults are not written.
  EXPECT_EQ(std::string::npos, contents.find("homepage")) << contents;
}

TEST_F(ProfileImplTest, Kinds) {
  first_run::ScopedFirstRunOverrideForTesting not_first_run(false);
  // Built directly instead of through MakeProfile, so the constructor has to cope with directories
  // that do not exist yet.
  ProfileImpl regular(profile_path(), "en-US");
  ProfileImpl guest(user_data_dir_.path().Append("Guest Profile"), "en-US",
                    ProfileImpl::Kind::kGuest);
  ProfileImpl system(user_data_dir_.path().Append("System Profile"), "en-US",
                     ProfileImpl::Kind::kSystem);
  EXPECT_TRUE(regular.IsRegularProfile());
  EXPECT_FALSE(guest.IsRegularProfile());
  EXPECT_TRUE(guest.IsGuestSession());
  EXPECT_FALSE(system.IsRegularProfile());
  EXPECT_TRUE(system.IsSystemProfile());

  EXPECT_FALSE(regular.HasPrimaryOTRProfile());
  // Asking with false must not create anything; the next call, with true, does, and repeating it
  // returns the same object.
  EXPECT_EQ(nullptr, regular.GetPrimaryOTRProfile(false));
  Profile* incognito = regular.GetPrimaryOTRProfile(true);
  ASSERT_NE(nullptr, incognito);
  EXPECT_EQ(incognito, regular.GetPrimaryOTRProfile(true));
  EXPECT_TRUE(incognito->IsOffTheRecord());
  EXPECT_TRUE(incognito->IsIncognitoProfile());
  EXPECT_FALSE(incognito->IsRegularProfile());
  EXPECT_EQ(&regular, incognito->GetOriginalProfile());

  // A guest's off-the-record profile keeps the guest kind, so being off the record is not enough
  // to count as incognito.
  Profile* guest_otr = guest.GetPrimaryOTRProfile(true);
  EXPECT_TRUE(guest_otr->IsGuestSession());
  EXPECT_FALSE(guest_otr->IsIncognitoProfile());
}

TEST_F(ProfileImplTest, OffTheRecordPrefsStayInMemory) {
  std::unique_ptr<ProfileImpl> profile = MakeProfile();
  // Stores the opposite of the registered default, so a value leaking from the original would show
  // up below as false.
  profile->GetPrefs()->SetBoolean(prefs::kShowHomeButton, false);
  Profile* incognito = profile->GetPrimaryOTRProfile(true);
  PrefService* prefs = incognito->GetPrefs();
  // The registered defaults, not the original's stored values.
  EXPECT_TRUE(prefs->GetBoolean(prefs::kShowHomeButton));
  EXPECT_FALSE(prefs->GetBoolean(kZuvFirstInit));
  prefs->SetString(prefs::kHomePage, "https://otr.test/");
  EXPECT_EQ("https://otr.test/", prefs->GetString(prefs::kHomePage));
  // HasPrefPath tells a stored value from a default, so this proves the off-the-record write did
  // not reach the original.
  EXPECT_FALSE(profile->GetPrefs()->HasPrefPath(prefs::kHomePage));
}

}  // namespace
