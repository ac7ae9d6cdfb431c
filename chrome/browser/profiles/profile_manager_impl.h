// The browser's profile manager: makes ProfileImpl profiles.
#ifndef CHROME_BROWSER_PROFILES_PROFILE_MANAGER_IMPL_H_
#define CHROME_BROWSER_PROFILES_PROFILE_MANAGER_IMPL_H_

#include <memory>

#include "chrome/browser/profiles/profile_manager.h"

// Fills in only the creation step. Lookup, ownership and announcements stay in ProfileManager,
// whose constructor is inherited, so a manager is made from the user-data directory alone.
class ProfileManagerImpl : public ProfileManager {
 public:
  using ProfileManager::ProfileManager;

 protected:
  // ProfileManager:
  std::unique_ptr<Profile> CreateProfileHelper(
      const base::FilePath& path) override;
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_MANAGER_IMPL_H_
