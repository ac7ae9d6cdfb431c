// Names of the bookmark preferences of a profile.
#ifndef COMPONENTS_BOOKMARKS_COMMON_BOOKMARK_PREF_NAMES_H_
#define COMPONENTS_BOOKMARKS_COMMON_BOOKMARK_PREF_NAMES_H_

namespace bookmarks::prefs {

// These strings are the keys that saved values are found by: changing one makes existing profiles
// fall back to the default. A dot separates nested dictionaries, so this is "show_on_all_tabs"
// inside "bookmark_bar".
inline constexpr char kShowBookmarkBar[] = "bookmark_bar.show_on_all_tabs";
inline constexpr char kEditBookmarksEnabled[] = "bookmarks.editing_enabled";
inline constexpr char kShowAppsShortcutInBookmarkBar[] =
    "bookmark_bar.show_apps_shortcut";
inline constexpr char kShowTabGroupsInBookmarkBar[] =
    "bookmark_bar.show_tab_groups";
inline constexpr char kShowManagedBookmarksInBookmarkBar[] =
    "bookmark_bar.show_managed_bookmarks";
inline constexpr char kAddedBookmarkSincePowerBookmarksLaunch[] =
    "bookmarks.added_since_power_bookmarks_launch";
// Sits in the same "bookmarks" dictionary as "editing_enabled", so the part after the dot must
// stay unique there.
inline constexpr char kManagedBookmarks[] = "bookmarks.managed_bookmarks";
inline constexpr char kManagedBookmarksFolderName[] =
    "bookmarks.managed_bookmarks_folder_name";

}  // namespace bookmarks::prefs

#endif  // COMPONENTS_BOOKMARKS_COMMON_BOOKMARK_PREF_NAMES_H_
