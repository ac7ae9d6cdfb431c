// Why something keeps a profile loaded.
#ifndef CHROME_BROWSER_PROFILES_PROFILE_KEEP_ALIVE_TYPES_H_
#define CHROME_BROWSER_PROFILES_PROFILE_KEEP_ALIVE_TYPES_H_

// Passed to ProfileManagerObserver::OnKeepAliveAdded. The explicit numbers keep each value fixed
// if entries are reordered.
enum class ProfileKeepAliveOrigin {
  kWaitingForFirstBrowserWindow = 0,
  kBrowserWindow = 1,
  kBackgroundMode = 2,
  kOffTheRecordProfile = 3,
  kProfileCreationFlow = 4,
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_KEEP_ALIVE_TYPES_H_
