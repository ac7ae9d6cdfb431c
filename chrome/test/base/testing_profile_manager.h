// A profile manager that makes TestingProfiles, announced to its observers
// like real ones.
//
//   TestingBrowserProcess browser_process;
//   auto manager = std::make_unique<TestingProfileManager>(dir);
//   TestingProfileManager* testing_manager = manager.get();
//   browser_process.SetProfileManager(std::move(manager));
//   TestingProfile* profile = testing_manager->CreateTestingProfile(
//       "Default", TestingProfile::Kind::kRegular, /*is_new_profile=*/true);
#ifndef CHROME_TEST_BASE_TESTING_PROFILE_MANAGER_H_
#define CHROME_TEST_BASE_TESTING_PROFILE_MANAGER_H_

#include <memory>
#include <string>

#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/test/base/testing_profile.h"

class TestingProfileManager : public ProfileManager {
 public:
  explicit TestingProfileManager(const base::FilePath& user_data_dir);
  ~TestingProfileManager() override;

  // Loads a TestingProfile in the directory |name| of the user-data
  // directory, announcing it. Returns the loaded one if there is one.
  TestingProfile* CreateTestingProfile(
      const std::string& name,
      TestingProfile::Kind kind = TestingProfile::Kind::kRegular,
      bool is_new_profile = true);

 protected:
  // ProfileManager:
  std::unique_ptr<Profile> CreateProfileHelper(
      const base::FilePath& path) override;

 private:
  TestingProfile::Kind next_kind_ = TestingProfile::Kind::kRegular;
  bool next_is_new_ = true;
};

#endif  // CHROME_TEST_BASE_TESTING_PROFILE_MANAGER_H_
