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

// Default top-site tiles: redirect links on the vendor web site, and the
// shopping site's affiliate link with the vendor's (placeholder) codes.
inline constexpr char kTile1688Url[] =
    "https://www.vexo-browser.example/go/1688";
inline constexpr char kTileJdUrl[] = "https://www.vexo-browser.example/go/jd";
inline constexpr char kTileTaobaoUrl[] =
    "https://ai.taobao.com/?pid=mm_0000000000_0000000000_0000000000";
inline constexpr char kTileHao123Url[] =
    "https://www.vexo-browser.example/go/hao123";

}  // namespace zuv

#endif  // BASE_UTIL_VORQ_VORQ_ENDPOINTS_H_
