// Every address of the vendor and of the third parties it links to.
#ifndef BASE_UTIL_VORQ_VORQ_ENDPOINTS_H_
#define BASE_UTIL_VORQ_VORQ_ENDPOINTS_H_

namespace zuv {

// Vendor service bases: primary, and backup with an explicit port.
inline constexpr char kVorqBaseURL[] = "https://api.vexo-browser.example";
inline constexpr char kVorqBaseURLBakup[] =
    "https://api2.vexo-browser.example:443";

// Vendor web site, without a path.
inline constexpr char kWebBaseURL[] = "https://www.vexo-browser.example";
// The vendor's extension store lies on this site; its address is string
// resource 1988, the same text in every locale file.

// Default home page: the search site's home page with the partner code.
inline constexpr char ZuvDefaultHomepageUrl[] =
    "https://www.baidu.com/?tn=vexo_pg";
// Default start-up page; stored in canonical form, so with a path "/".
inline constexpr char ZuvDefaultStartupUrl[] =
    "https://start.vexo-browser.example";

}  // namespace zuv

#endif  // BASE_UTIL_VORQ_VORQ_ENDPOINTS_H_
