/*
 * Translates the start-up choice between its stored form, an integer and a list of strings, and
 * the SessionStartupPref value that callers work with. RegisterProfilePrefs supplies the defaults,
 * while GetStartupPref and SetStartupPref read and write both preferences through the two
 * conversion functions at the end. Type and URLs are stored apart, so a list can be present
 * although the type does not use it.
 */
#include "chrome/browser/prefs/session_startup_pref.h"

#include <string>
#include <utility>

#include "base/util_vorq/vorq_endpoints.h"  // zuv:
#include "base/values.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"

namespace {

// Stored values of "session.restore_on_startup".
enum PrefValue {
  // These numbers are stored in profiles, so changing one would change the meaning of choices
  // already saved. Values without a name here, such as 2 or 3, are read as DEFAULT.
  kPrefValueLast = 1,
  kPrefValueURLs = 4,
  kPrefValueNewTab = 5,
  kPrefValueLastAndURLs = 6,
};

}  // namespace

// static
void SessionStartupPref::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // zuv: open the vendor's start-up page by default.
  registry->RegisterIntegerPref(
      prefs::kRestoreOnStartup, kPrefValueURLs,  // zuv:
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  base::Value::List startup_urls;                  // zuv:
  startup_urls.Append(zuv::ZuvDefaultStartupUrl);  // zuv:
  registry->RegisterListPref(prefs::kURLsToRestoreOnStartup,
                             std::move(startup_urls),  // zuv:
                             user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
}

// static
void SessionStartupPref::SetStartupPref(Profile* profile,
                                        const SessionStartupPref& pref) {
  SetStartupPref(profile->GetPrefs(), pref);
}

// static
void SessionStartupPref::SetStartupPref(PrefService* prefs,
                                        const SessionStartupPref& pref) {
  // Each preference is checked by itself: if only the type is managed, the URLs are still written,
  // and the other way round.
  if (!TypeIsManaged(prefs))
    prefs->SetInteger(prefs::kRestoreOnStartup, TypeToPrefValue(pref.type));
  if (!URLsAreManaged(prefs)) {
    // The stored list is replaced as a whole. With no URLs in pref an empty list is stored, which
    // hides the default list and does not bring it back.
    base::Value::List urls;
    for (const GURL& url : pref.urls)
      urls.Append(url.spec());
    prefs->SetList(prefs::kURLsToRestoreOnStartup, std::move(urls));
  }
}

// static
SessionStartupPref SessionStartupPref::GetStartupPref(const Profile* profile) {
  return GetStartupPref(profile->GetPrefs());
}

// static
SessionStartupPref SessionStartupPref::GetStartupPref(
    const PrefService* prefs) {
  SessionStartupPref pref(
      PrefValueToType(prefs->GetInteger(prefs::kRestoreOnStartup)));
  for (const base::Value& value :
       prefs->GetList(prefs::kURLsToRestoreOnStartup)) {
    // A bad entry is skipped without losing the others: from a valid URL, a number and another
    // valid URL, two URLs come back in their order.
    const std::string* text = value.GetIfString();
    if (!text)
      continue;
    GURL url(*text);
    if (url.is_valid())
      pref.urls.push_back(std::move(url));
  }
  return pref;
}

// static
bool SessionStartupPref::TypeIsManaged(const PrefService* prefs) {
  return prefs->IsManagedPreference(prefs::kRestoreOnStartup);
}

// static
bool SessionStartupPref::URLsAreManaged(const PrefService* prefs) {
  return prefs->IsManagedPreference(prefs::kURLsToRestoreOnStartup);
}

// static
bool SessionStartupPref::TypeIsDefault(const PrefService* prefs) {
  const PrefService::Preference* pref =
      prefs->FindPreference(prefs::kRestoreOnStartup);
  // FindPreference gives null for a preference that is not registered; the answer is then false.
  return pref && pref->IsDefaultValue();
}

// static
SessionStartupPref::Type SessionStartupPref::PrefValueToType(int pref_value) {
  switch (pref_value) {
    case kPrefValueLast:
      return LAST;
    case kPrefValueURLs:
      return URLS;
    case kPrefValueLastAndURLs:
      return LAST_AND_URLS;
    // kPrefValueNewTab has no case of its own, so 5 ends here together with unknown numbers.
    default:
      return DEFAULT;
  }
}

// static
int SessionStartupPref::TypeToPrefValue(Type type) {
  switch (type) {
    case LAST:
      return kPrefValueLast;
    case URLS:
      return kPrefValueURLs;
    case LAST_AND_URLS:
      return kPrefValueLastAndURLs;
    // DEFAULT is stored as 5. An unknown stored number, say 3, is therefore read as DEFAULT and
    // becomes 5 once the setting is saved again.
    default:
      return kPrefValueNewTab;
  }
}

SessionStartupPref::SessionStartupPref(Type type) : type(type) {}

SessionStartupPref::SessionStartupPref(const SessionStartupPref& other) =
    default;

SessionStartupPref& SessionStartupPref::operator=(
    const SessionStartupPref& other) = default;

SessionStartupPref::~SessionStartupPref() = default;

bool SessionStartupPref::ShouldRestoreLastSession() const {
  // LAST_AND_URLS satisfies both this and ShouldOpenUrls, and DEFAULT neither, so callers have to
  // ask both questions.
  return type == LAST || type == LAST_AND_URLS;
}

bool SessionStartupPref::ShouldOpenUrls() const {
  return type == URLS || type == LAST_AND_URLS;
}
