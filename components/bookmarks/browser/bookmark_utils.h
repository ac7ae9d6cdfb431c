// Bookmark preferences of a profile.
#ifndef COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_UTILS_H_
#define COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_UTILS_H_

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

namespace bookmarks {

void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);
void RegisterManagedBookmarksPrefs(user_prefs::PrefRegistrySyncable* registry);

}  // namespace bookmarks

#endif  // COMPONENTS_BOOKMARKS_BROWSER_BOOKMARK_UTILS_H_
