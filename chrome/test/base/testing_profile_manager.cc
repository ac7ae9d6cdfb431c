/*
 * Creates test profiles through the base class's GetProfile(), which takes only a path; the kind
 * and the new-profile answer therefore travel to CreateProfileHelper() in two members.
 */
#include "chrome/test/base/testing_profile_manager.h"

TestingProfileManager::TestingProfileManager(
    const base::FilePath& user_data_dir)
    : ProfileManager(user_data_dir) {}

TestingProfileManager::~TestingProfileManager() = default;

TestingProfile* TestingProfileManager::CreateTestingProfile(
    const std::string& name,
    TestingProfile::Kind kind,
    bool is_new_profile) {
  next_kind_ = kind;
  next_is_new_ = is_new_profile;
  // Only this manager makes profiles, and they are all TestingProfiles.
  return static_cast<TestingProfile*>(GetProfile(user_data_dir().Append(name)));
}

std::unique_ptr<Profile> TestingProfileManager::CreateProfileHelper(
    const base::FilePath& path) {
  auto profile = std::make_unique<TestingProfile>(path, next_kind_);
  profile->SetIsNewProfile(next_is_new_);
  // Once used, the request is cleared, so a profile loaded next by path alone is a regular, new
  // one.
  next_kind_ = TestingProfile::Kind::kRegular;
  next_is_new_ = true;
  return profile;
}
