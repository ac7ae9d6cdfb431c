// A profile on disk: its directory and its "Preferences" file.
#ifndef CHROME_BROWSER_PROFILES_PROFILE_IMPL_H_
#define CHROME_BROWSER_PROFILES_PROFILE_IMPL_H_

#include <memory>
#include <string>

#include "chrome/browser/profiles/profile.h"

namespace sync_preferences {
class PrefServiceSyncable;
}  // namespace sync_preferences

class ProfileImpl : public Profile {
 public:
  enum class Kind { kRegular, kGuest, kSystem };

  // Loads the preferences at |path|, creating the directory when needed.
  ProfileImpl(const base::FilePath& path,
              const std::string& locale,
              Kind kind = Kind::kRegular);
  ~ProfileImpl() override;

  // The platform's profile preferences, in registration order.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // Profile:
  base::FilePath GetPath() const override;
  PrefService* GetPrefs() override;
  const PrefService* GetPrefs() const override;
  bool IsOffTheRecord() const override;
  Profile* GetOriginalProfile() override;
  Profile* GetPrimaryOTRProfile(bool create_if_needed) override;
  bool HasPrimaryOTRProfile() override;
  // True on the browser's first run and when the preference file was made
  // anew for this profile.
  bool IsNewProfile() const override;
  bool IsGuestSession() const override;
  bool IsSystemProfile() const override;

 private:
  void LoadPrefsForNormalStartup();

  const base::FilePath path_;
  const std::string locale_;
  const Kind kind_;
  std::unique_ptr<sync_preferences::PrefServiceSyncable> prefs_;
  std::unique_ptr<Profile> off_the_record_profile_;
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_IMPL_H_
