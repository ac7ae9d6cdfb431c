// The primary off-the-record profile of a profile: preferences in memory
// only, over the original profile's registered defaults.
#ifndef CHROME_BROWSER_PROFILES_OFF_THE_RECORD_PROFILE_IMPL_H_
#define CHROME_BROWSER_PROFILES_OFF_THE_RECORD_PROFILE_IMPL_H_

#include <memory>

#include "chrome/browser/profiles/profile.h"

namespace sync_preferences {
class PrefServiceSyncable;
}  // namespace sync_preferences

class OffTheRecordProfileImpl : public Profile {
 public:
  explicit OffTheRecordProfileImpl(Profile* real_profile);
  ~OffTheRecordProfileImpl() override;

  // Profile:
  base::FilePath GetPath() const override;
  PrefService* GetPrefs() override;
  const PrefService* GetPrefs() const override;
  bool IsOffTheRecord() const override;
  Profile* GetOriginalProfile() override;
  Profile* GetPrimaryOTRProfile(bool create_if_needed) override;
  bool HasPrimaryOTRProfile() override;
  bool IsNewProfile() const override;
  bool IsGuestSession() const override;
  bool IsSystemProfile() const override;

  // Preferences in memory over a copy of |original|'s registered defaults.
  static std::unique_ptr<sync_preferences::PrefServiceSyncable>
  CreateOffTheRecordPrefs(PrefService* original);

 private:
  Profile* const profile_;
  std::unique_ptr<sync_preferences::PrefServiceSyncable> prefs_;
};

#endif  // CHROME_BROWSER_PROFILES_OFF_THE_RECORD_PROFILE_IMPL_H_
