// A profile for tests: in-memory preferences with every profile preference
// registered, a settable "new profile" answer and a path.
//
//   TestingProfile profile;                       // regular, temp dir
//   TestingProfile guest(path, TestingProfile::Kind::kGuest);
//   profile.GetTestingPrefService()->SetManagedPref(...);
//   Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
#ifndef CHROME_TEST_BASE_TESTING_PROFILE_H_
#define CHROME_TEST_BASE_TESTING_PROFILE_H_

#include <memory>

#include "base/files/scoped_temp_dir.h"
#include "chrome/browser/profiles/profile.h"

namespace sync_preferences {
class TestingPrefServiceSyncable;
}  // namespace sync_preferences

class TestingProfile : public Profile {
 public:
  enum class Kind { kRegular, kGuest, kSystem };

  // A regular profile in a fresh temporary directory.
  TestingProfile();
  // |path| is not created or deleted.
  explicit TestingProfile(const base::FilePath& path,
                          Kind kind = Kind::kRegular);
  ~TestingProfile() override;

  sync_preferences::TestingPrefServiceSyncable* GetTestingPrefService() {
    return prefs_.get();
  }
  void SetIsNewProfile(bool is_new_profile) {
    is_new_profile_ = is_new_profile;
  }

  // Profile:
  base::FilePath GetPath() const override;
  PrefService* GetPrefs() override;
  const PrefService* GetPrefs() const override;
  bool IsOffTheRecord() const override;
  Profile* GetOriginalProfile() override;
  // The off-the-record profile; announced to the delegate when made.
  Profile* GetPrimaryOTRProfile(bool create_if_needed) override;
  bool HasPrimaryOTRProfile() override;
  bool IsNewProfile() const override;
  bool IsGuestSession() const override;
  bool IsSystemProfile() const override;

 private:
  void Init();

  base::ScopedTempDir temp_dir_;
  base::FilePath path_;
  const Kind kind_;
  bool is_new_profile_ = false;
  std::unique_ptr<sync_preferences::TestingPrefServiceSyncable> prefs_;
  std::unique_ptr<Profile> off_the_record_profile_;
};

#endif  // CHROME_TEST_BASE_TESTING_PROFILE_H_
