// Observer of the profiles that the profile manager loads.
#ifndef CHROME_BROWSER_PROFILES_PROFILE_MANAGER_OBSERVER_H_
#define CHROME_BROWSER_PROFILES_PROFILE_MANAGER_OBSERVER_H_

#include "base/observer_list_types.h"
#include "chrome/browser/profiles/profile_keep_alive_types.h"

class Profile;

class ProfileManagerObserver : public base::CheckedObserver {
 public:
  // A profile, regular or off the record, finished its initialisation.
  virtual void OnProfileAdded(Profile* profile) {}
  virtual void OnProfileMarkedForPermanentDeletion(Profile* profile) {}
  virtual void OnProfileManagerDestroying() {}
  virtual void OnKeepAliveAdded(const Profile* profile,
                                ProfileKeepAliveOrigin origin) {}
  virtual void OnProfileCreationStarted(Profile* profile) {}
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_MANAGER_OBSERVER_H_
