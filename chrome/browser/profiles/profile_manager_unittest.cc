/*
 * Drives ProfileManagerImpl on an overridden user-data directory and compares the announcements
 * with an exact, ordered list of strings. RecordingObserver turns each callback into text, so a
 * missing, repeated or misplaced announcement fails the comparison. The last two tests go through
 * TestingBrowserProcess instead, first with the manager it starts with and then with a
 * TestingProfileManager put in its place.
 */
#include "chrome/browser/profiles/profile_manager_impl.h"

#include <memory>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/files/file_util.h"
#include "base/test/scoped_path_override.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile_manager.h"
#include "gtest/gtest.h"

namespace {

// Records each announcement as "<kind> <dir name>".
class RecordingObserver : public ProfileManagerObserver {
 public:
  void OnProfileAdded(Profile* profile) override {
    // System and guest are tested before incognito, so a guest's off-the-record profile is
    // labelled by its guest kind first.
    std::string kind = profile->IsSystemProfile()      ? "system"
                       : profile->IsGuestSession()     ? "guest"
                       : profile->IsIncognitoProfile() ? "incognito"
                                                       : "regular";
    // Tells the two guest announcements apart: "guest" for the profile on disk and "guest-otr" for
    // the one users browse in.
    if (profile->IsGuestSession() && profile->IsOffTheRecord())
      kind += "-otr";
    events.push_back(kind + " " + profile->GetPath().BaseName().value());
  }
  void OnProfileManagerDestroying() override { events.push_back("destroying"); }

  std::vector<std::string> events;
};

// Members are destroyed in reverse order, so the manager and its profiles go before the observer
// and before the directory override.
class ProfileManagerTest : public testing::Test {
 protected:
  ProfileManagerTest()
      : user_data_dir_(chrome::DIR_USER_DATA),
        not_first_run_(false),
        manager_(std::make_unique<ProfileManagerImpl>(user_data_dir_.path())) {
    manager_->AddObserver(&observer_);
  }
  // A test may already have reset the manager, hence the check. Otherwise the observer is removed
  // first and does not record the shutdown.
  ~ProfileManagerTest() override {
    if (manager_)
      manager_->RemoveObserver(&observer_);
  }

  base::ShadowingAtExitManager at_exit_;
  base::ScopedPathOverride user_data_dir_;
  first_run::ScopedFirstRunOverrideForTesting not_first_run_;
  RecordingObserver observer_;
  std::unique_ptr<ProfileManager> manager_;
};

TEST_F(ProfileManagerTest, AnnouncesEveryKindOfProfile) {
  Profile* regular = manager_->GetProfile(manager_->GetDefaultProfileDir());
  ASSERT_NE(nullptr, regular);
  EXPECT_TRUE(base::DirectoryExists(user_data_dir_.path().Append("Default")));
  // The second request returns the loaded profile and adds no event to the list checked below.
  EXPECT_EQ(regular, manager_->GetProfile(manager_->GetDefaultProfileDir()));
  regular->GetPrimaryOTRProfile(true);
  // Repeated on purpose: only the call that creates the off-the-record profile may be announced.
  regular->GetPrimaryOTRProfile(true);

  Profile* guest = manager_->GetGuestProfile();
  ASSERT_NE(nullptr, guest);
  EXPECT_TRUE(guest->IsOffTheRecord());
  EXPECT_TRUE(guest->IsGuestSession());
  Profile* system = manager_->GetSystemProfile();
  ASSERT_NE(nullptr, system);
  EXPECT_TRUE(system->IsSystemProfile());

  // A second profile added later.
  const base::FilePath second = manager_->GenerateNextProfileDirectoryPath();
  EXPECT_EQ("Profile 1", second.BaseName().value());
  ASSERT_NE(nullptr, manager_->GetProfile(second));
  // "Profile 1" is now loaded and the counter has moved past it, so the next free name is "Profile
  // 2".
  EXPECT_EQ("Profile 2",
            manager_->GenerateNextProfileDirectoryPath().BaseName().value());

  EXPECT_EQ((std::vector<std::string>{
                "regular Default", "incognito Default", "guest Guest Profile",
                "guest-otr Guest Profile", "system System Profile",
                "regular Profile 1"}),
            observer_.events);
  // Six announcements but four loaded profiles: Default, guest, system and Profile 1. The
  // incognito and guest off-the-record ones are left out.
  EXPECT_EQ(4u, manager_->GetLoadedProfiles().size());
  EXPECT_EQ(regular, manager_->GetProfileByPath(
                         user_data_dir_.path().Append("Default")));
  EXPECT_EQ(nullptr, manager_->GetProfileByPath(second.Append("x")));

  // The observer is still registered here, so it hears the manager's destructor.
  manager_.reset();
  EXPECT_EQ("destroying", observer_.events.back());
}

// A regular file stands where the parent directory would be, so creating the directory fails. The
// failed profile must be neither kept nor announced.
TEST_F(ProfileManagerTest, NoProfileWhereItsDirectoryCannotBeMade) {
  const base::FilePath file = user_data_dir_.path().Append("a file");
  ASSERT_TRUE(base::WriteFile(file, "x"));
  EXPECT_EQ(nullptr, manager_->GetProfile(file.Append("Default")));
  EXPECT_TRUE(manager_->GetLoadedProfiles().empty());
  EXPECT_TRUE(observer_.events.empty());
}

// Nothing is loaded here, so only the check on disk can make the manager skip number 1.
TEST_F(ProfileManagerTest, NextProfileDirectorySkipsExistingDirectories) {
  ASSERT_TRUE(base::CreateDirectory(user_data_dir_.path().Append("Profile 1")));
  EXPECT_EQ("Profile 2",
            manager_->GenerateNextProfileDirectoryPath().BaseName().value());
}

// This manager belongs to the browser process and is separate from the fixture's manager_.
TEST_F(ProfileManagerTest, TestingBrowserProcessOwnsAManager) {
  TestingBrowserProcess browser_process;
  ASSERT_EQ(&browser_process, g_browser_process);
  ProfileManager* manager = g_browser_process->profile_manager();
  EXPECT_EQ(browser_process.user_data_dir(), manager->user_data_dir());
  EXPECT_NE(nullptr, manager->GetProfile(manager->GetDefaultProfileDir()));
}

TEST_F(ProfileManagerTest, SubstitutedProfilesAreAnnounced) {
  TestingBrowserProcess browser_process;
  auto owned = std::make_unique<TestingProfileManager>(user_data_dir_.path());
  // The raw pointer is taken before ownership moves to the browser process, because
  // CreateTestingProfile is called on the concrete type.
  TestingProfileManager* manager = owned.get();
  browser_process.SetProfileManager(std::move(owned));
  RecordingObserver observer;
  // Registered after the swap, so the observer is attached to the substituted manager.
  g_browser_process->profile_manager()->AddObserver(&observer);

  TestingProfile* old_profile =
      manager->CreateTestingProfile("Old", TestingProfile::Kind::kRegular,
                                    /*is_new_profile=*/false);
  ASSERT_NE(nullptr, old_profile);
  EXPECT_FALSE(old_profile->IsNewProfile());
  EXPECT_TRUE(manager->CreateTestingProfile("New")->IsNewProfile());
  manager->CreateTestingProfile("G", TestingProfile::Kind::kGuest);
  old_profile->GetPrimaryOTRProfile(true);
  // Asking for an existing name returns the same profile, so "regular Old" appears only once
  // below.
  EXPECT_EQ(old_profile, manager->CreateTestingProfile("Old"));

  EXPECT_EQ((std::vector<std::string>{"regular Old", "regular New", "guest G",
                                      "incognito Old"}),
            observer.events);
  // The observer is declared after browser_process and so dies first; it has to be unregistered
  // while it is still alive.
  g_browser_process->profile_manager()->RemoveObserver(&observer);
}

}  // namespace
