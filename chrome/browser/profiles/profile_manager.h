// Loads the profiles of the user-data directory and announces them. How a
// profile is made is left to subclasses (ProfileManagerImpl, and test
// managers), so this class sits below the browser's preference registration.
#ifndef CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_
#define CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_

#include <memory>
#include <vector>

#include "base/files/file_path.h"
#include "base/observer_list.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager_observer.h"

class ProfileManager : public Profile::Delegate {
 public:
  explicit ProfileManager(const base::FilePath& user_data_dir);
  ProfileManager(const ProfileManager&) = delete;
  ProfileManager& operator=(const ProfileManager&) = delete;
  // Announces OnProfileManagerDestroying, then destroys the profiles.
  ~ProfileManager() override;

  void AddObserver(ProfileManagerObserver* observer) {
    observers_.AddObserver(observer);
  }
  void RemoveObserver(ProfileManagerObserver* observer) {
    observers_.RemoveObserver(observer);
  }

  // The loaded profile at |profile_dir|, else loads or creates it now.
  // Null when it cannot be made.
  Profile* GetProfile(const base::FilePath& profile_dir);
  // The loaded profile at |path|, else null.
  Profile* GetProfileByPath(const base::FilePath& path) const;
  // The loaded profiles, in load order; off-the-record ones are not listed.
  std::vector<Profile*> GetLoadedProfiles() const;

  // The profile the user used last (of the browser process's manager),
  // loaded or created now; null without a manager or when it cannot be made.
  static Profile* GetLastUsedProfile();
  // The last used profile in the form that policy lets it be used; with no
  // policy restricting profiles, the last used profile itself.
  static Profile* GetLastUsedProfileAllowedByPolicy();
  // The directory of the profile used last; at first the default one.
  base::FilePath GetLastUsedProfileDir() const;
  // |profile|'s window became active: its original profile is the last
  // used one, unless it is a guest or system profile.
  void SetProfileAsLastUsed(Profile* profile);

  // "Default" under the user-data directory: the start-up profile.
  base::FilePath GetDefaultProfileDir() const;
  // "Profile 1", "Profile 2"... : the first one not loaded and not on disk.
  base::FilePath GenerateNextProfileDirectoryPath();

  base::FilePath GetGuestProfilePath() const;
  base::FilePath GetSystemProfilePath() const;
  // The guest profile's primary off-the-record profile.
  Profile* GetGuestProfile();
  Profile* GetSystemProfile();

  // Commits the preferences of every loaded profile.
  void CommitAllProfilePrefs();

  const base::FilePath& user_data_dir() const { return user_data_dir_; }

  // Profile::Delegate:
  void OnOffTheRecordProfileCreated(Profile* off_the_record) override;

 protected:
  // Makes the profile at |path|; guest and system paths give those kinds.
  virtual std::unique_ptr<Profile> CreateProfileHelper(
      const base::FilePath& path) = 0;

 private:
  // Announces a profile that finished initialisation.
  void DoFinalInit(Profile* profile);

  const base::FilePath user_data_dir_;
  // Empty: the default profile.
  base::FilePath last_used_profile_dir_;
  std::vector<std::unique_ptr<Profile>> profiles_;
  int next_profile_number_ = 1;
  base::ObserverList<ProfileManagerObserver> observers_;
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_
