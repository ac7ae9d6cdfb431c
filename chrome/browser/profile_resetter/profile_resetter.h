// Puts a profile's settings back to their registered defaults.
#ifndef CHROME_BROWSER_PROFILE_RESETTER_PROFILE_RESETTER_H_
#define CHROME_BROWSER_PROFILE_RESETTER_PROFILE_RESETTER_H_

#include <cstdint>

#include "base/functional/callback.h"

class Profile;

class ProfileResetter {
 public:
  enum Resettable : uint32_t {
    HOMEPAGE = 1 << 0,
    STARTUP_PAGES = 1 << 1,
    BOOKMARKS_BAR = 1 << 2,
    ALL = HOMEPAGE | STARTUP_PAGES | BOOKMARKS_BAR,
  };
  using ResettableFlags = uint32_t;

  explicit ProfileResetter(Profile* profile);
  ProfileResetter(const ProfileResetter&) = delete;
  ProfileResetter& operator=(const ProfileResetter&) = delete;
  ~ProfileResetter();

  // Clears the stored values of the settings in |flags| now and reports
  // completion through |callback| in a task posted to the current thread.
  void Reset(ResettableFlags flags, base::OnceClosure callback);
  // True from Reset() until the callback has run.
  bool IsActive() const { return active_; }

 private:
  void OnResetDone(base::OnceClosure callback);

  Profile* const profile_;
  bool active_ = false;
};

#endif  // CHROME_BROWSER_PROFILE_RESETTER_PROFILE_RESETTER_H_
