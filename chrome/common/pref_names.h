// Names of the browser's profile and local-state preferences.
#ifndef CHROME_COMMON_PREF_NAMES_H_
#define CHROME_COMMON_PREF_NAMES_H_

namespace prefs {

// Profile.
inline constexpr char kProfileName[] = "profile.name";
// Dots separate nested dictionaries in the stored preferences: this is "avatar_index" inside
// "profile", beside "name".
inline constexpr char kProfileAvatarIndex[] = "profile.avatar_index";
// Stored under "profile" despite the constant's name, not in the "session" dictionary of the
// start-up preferences.
inline constexpr char kSessionExitType[] = "profile.exit_type";
inline constexpr char kSearchSuggestEnabled[] = "search.suggest_enabled";

// Home page and toolbar.
inline constexpr char kHomePage[] = "homepage";
// A top-level key like "homepage", without a dictionary around it.
inline constexpr char kHomePageIsNewTabPage[] = "homepage_is_newtabpage";
inline constexpr char kNewTabPageLocationOverride[] =
    "newtab_page_location_override";
// Values are saved under this string; after a change to it, what users had set is no longer found.
inline constexpr char kShowHomeButton[] = "browser.show_home_button";
inline constexpr char kShowForwardButton[] = "browser.show_forward_button";

// Start-up.
inline constexpr char kRestoreOnStartup[] = "session.restore_on_startup";
// Shares the "session" dictionary with kRestoreOnStartup.
inline constexpr char kURLsToRestoreOnStartup[] = "session.startup_urls";

// Extensions page.
inline constexpr char kExtensionsUIDeveloperMode[] =
    "extensions.ui.developer_mode";

// Accessibility.
inline constexpr char kAccessibilityImageLabelsEnabled[] =
    "settings.a11y.enable_accessibility_image_labels";

}  // namespace prefs

#endif  // CHROME_COMMON_PREF_NAMES_H_
