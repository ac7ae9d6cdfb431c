// Addresses of the browser's internal pages.
#ifndef CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
#define CHROME_COMMON_WEBUI_URL_CONSTANTS_H_

namespace chrome {

inline constexpr char kChromeUIScheme[] = "chrome";
inline constexpr char kChromeUINewTabURL[] = "chrome://newtab/";

}  // namespace chrome

#endif  // CHROME_COMMON_WEBUI_URL_CONSTANTS_H_
