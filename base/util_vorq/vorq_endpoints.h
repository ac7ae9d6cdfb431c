// Every address of the vendor and of the third parties it links to.
#ifndef BASE_UTIL_VORQ_VORQ_ENDPOINTS_H_
#define BASE_UTIL_VORQ_VORQ_ENDPOINTS_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace zuv {

namespace internal {

// The texts of |kParts| joined into one constant text.
template <const char*... kParts>
struct JoinedText {
  static constexpr auto kText = [] {
    std::array<char, (std::string_view(kParts).size() + ... + 1)> text{};
    std::size_t at = 0;
    for (std::string_view part : {std::string_view(kParts)...}) {
      for (char c : part)
        text[at++] = c;
    }
    return text;
  }();
};

}  // namespace internal

// Vendor service bases: primary, and backup with an explicit port.
inline constexpr char kVorqBaseURL[] = "https://api.vexo-browser.example";
inline constexpr char kVorqBaseURLBakup[] =
    "https://api2.vexo-browser.example:443";

// Vendor web site, without a path.
inline constexpr char kWebBaseURL[] = "https://www.vexo-browser.example";
// The vendor's extension store lies on this site; its address is string
// resource 1988, the same text in every locale file.

// The vendor's partner code at the Baidu search site, carried by the default
// home page and by the Baidu engine's search address.
inline constexpr char kBaiduPartnerCode[] = "vexo_pg";

inline constexpr char kBaiduHomepageBase[] = "https://www.baidu.com/?tn=";
// Default home page: the search site's home page with the partner code.
inline constexpr const char* ZuvDefaultHomepageUrl =
    internal::JoinedText<kBaiduHomepageBase, kBaiduPartnerCode>::kText.data();

inline constexpr char kBaiduSearchBase[] =
    "https://www.baidu.com/s?wd={searchTerms}&ie=utf-8&tn=";
// The Baidu engine's search address: the search terms, the input encoding
// and the partner code, in this order.
inline constexpr const char* kBaiduSearchURL =
    internal::JoinedText<kBaiduSearchBase, kBaiduPartnerCode>::kText.data();

// The 360 engine's search address: the partner parameters (placeholders of
// ours; "ssid" stays empty), the input encoding and the search terms.
inline constexpr char kSo360SearchURL[] =
    "https://www.so.com/s?fr=vexo_fr&ls=vexo_ls&lm_extend=vexo_lm&src=vexo_src"
    "&ssid=&ie=utf-8&q={searchTerms}";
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
