/*
 * Registers a profile's bookmark preferences and their defaults. RegisterProfilePrefs() also calls
 * RegisterManagedBookmarksPrefs(), so calling both on one registry would register the managed
 * names twice.
 */
#include "components/bookmarks/browser/bookmark_utils.h"

#include <string>

#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"

namespace bookmarks {

void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry) {
  // zuv: the bookmark bar shows on all tabs.
  registry->RegisterBooleanPref(
      prefs::kShowBookmarkBar, true,  // zuv:
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  // Has no SYNCABLE_PREF flag, unlike the bookmark bar preferences around it, so the value stays
  // with this profile and isn't carried to the user's other devices.
  registry->RegisterBooleanPref(prefs::kEditBookmarksEnabled, true);
  // zuv: no apps shortcut in the bookmark bar.
  registry->RegisterBooleanPref(
      prefs::kShowAppsShortcutInBookmarkBar, false,  // zuv:
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterBooleanPref(
      prefs::kShowTabGroupsInBookmarkBar, true,
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterBooleanPref(
      prefs::kShowManagedBookmarksInBookmarkBar, true,
      user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterBooleanPref(prefs::kAddedBookmarkSincePowerBookmarksLaunch,
                                false);
  RegisterManagedBookmarksPrefs(registry);
}

void RegisterManagedBookmarksPrefs(user_prefs::PrefRegistrySyncable* registry) {
  // No default is passed, so the list is empty until something sets it. Neither managed preference
  // is syncable.
  registry->RegisterListPref(prefs::kManagedBookmarks);
  registry->RegisterStringPref(prefs::kManagedBookmarksFolderName,
                               std::string());
}

}  // namespace bookmarks
