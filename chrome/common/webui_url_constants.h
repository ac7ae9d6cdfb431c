// Addresses of the browser's internal pages.
#ifndef CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
#define CHROME_COMMON_WEBUI_URL_CONSTANTS_H_

namespace chrome {

// Without "://", the lower-case form that GURL::SchemeIs() compares with.
inline constexpr char kChromeUIScheme[] = "chrome";
inline constexpr char kChromeUINewTabHost[] = "newtab";
inline constexpr char kChromeUINewTabURL[] = "chrome://newtab/";
// A different host from "newtab" above: "new-tab-page" does not match kChromeUINewTabHost, so code
// that looks for new tab pages has to test each address.
inline constexpr char kChromeUINewTabPageURL[] = "chrome://new-tab-page/";
inline constexpr char kChromeUINewTabPageThirdPartyURL[] =
    "chrome://new-tab-page-third-party/";

inline constexpr char kChromeUIBookmarksHost[] = "bookmarks";
inline constexpr char kChromeUIBookmarksURL[] = "chrome://bookmarks/";
inline constexpr char kChromeUIExtensionsHost[] = "extensions";
inline constexpr char kChromeUIExtensionsURL[] = "chrome://extensions/";
inline constexpr char kChromeUIFaviconHost[] = "favicon";
inline constexpr char kChromeUIFaviconURL[] = "chrome://favicon/";
inline constexpr char kChromeUISettingsHost[] = "settings";
inline constexpr char kChromeUISettingsURL[] = "chrome://settings/";
// A path within the settings page, so its host is kChromeUISettingsHost.
inline constexpr char kChromeUIHelpURL[] = "chrome://settings/help";
inline constexpr char kChromeUIManagementHost[] = "management";
inline constexpr char kChromeUIManagementURL[] = "chrome://management/";
// ThemeSource returns this as its source name and compares it with the host of each request, so it
// must stay equal to the host in kChromeUIThemeURL.
inline constexpr char kChromeUIThemeHost[] = "theme";
inline constexpr char kChromeUIThemeURL[] = "chrome://theme/";

}  // namespace chrome

#endif  // CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
