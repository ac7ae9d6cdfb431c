// What a profile opens at start-up: the new-tab page, the last session, a
// list of pages, or both of the last two.
#ifndef CHROME_BROWSER_PREFS_SESSION_STARTUP_PREF_H_
#define CHROME_BROWSER_PREFS_SESSION_STARTUP_PREF_H_

#include <vector>

#include "url/gurl.h"

class PrefService;
class Profile;

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

struct SessionStartupPref {
  enum Type {
    // The new-tab page.
    DEFAULT = 0,
    // The last session.
    LAST = 2,
    // The pages in |urls|.
    URLS = 3,
    // The last session and the pages in |urls|.
    LAST_AND_URLS = 4,
  };

  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // Writes the type unless a policy manages it, and the URLs unless a policy
  // manages them.
  static void SetStartupPref(Profile* profile, const SessionStartupPref& pref);
  static void SetStartupPref(PrefService* prefs,
                             const SessionStartupPref& pref);
  static SessionStartupPref GetStartupPref(const Profile* profile);
  static SessionStartupPref GetStartupPref(const PrefService* prefs);

  static bool TypeIsManaged(const PrefService* prefs);
  static bool URLsAreManaged(const PrefService* prefs);
  // True while the type has no stored or managed value.
  static bool TypeIsDefault(const PrefService* prefs);

  // Stored value <-> type.
  static Type PrefValueToType(int pref_value);
  static int TypeToPrefValue(Type type);

  explicit SessionStartupPref(Type type);
  SessionStartupPref(const SessionStartupPref& other);
  SessionStartupPref& operator=(const SessionStartupPref& other);
  ~SessionStartupPref();

  bool ShouldRestoreLastSession() const;
  bool ShouldOpenUrls() const;

  Type type;
  std::vector<GURL> urls;
};

#endif  // CHROME_BROWSER_PREFS_SESSION_STARTUP_PREF_H_
