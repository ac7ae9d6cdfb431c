/*
 * Reads a favicon request path from the front, cutting off the optional size and scale before the
 * rest is taken as the page's address. Values collect in a local result, so |parsed| is untouched
 * unless the whole path is accepted.
 */
#include "components/favicon_base/favicon_url_parser.h"

#include <charconv>

namespace chrome {

namespace {

constexpr std::string_view kSizePrefix = "size/";
constexpr int kMaxSizeInDip = 256;

}  // namespace

bool ParseFaviconPath(std::string_view path, ParsedFaviconPath* parsed) {
  ParsedFaviconPath result;
  if (path.starts_with(kSizePrefix)) {
    path.remove_prefix(kSizePrefix.size());
    const size_t at = path.find('@');
    const size_t slash = path.find('/');
    if (at == std::string_view::npos || slash == std::string_view::npos ||
        at > slash) {
      return false;
    }
    const std::string_view size = path.substr(0, at);
    const std::string_view scale = path.substr(at + 1, slash - at - 1);
    // from_chars() would read "016" as 16, so leading zeros are refused first.
    if (size.empty() || size.front() == '0')
      return false;
    auto [end, error] = std::from_chars(size.data(), size.data() + size.size(),
                                        result.size_in_dip);
    // Stopping before the '@' means stray characters, as in "16 ". A minus sign does parse, and
    // the lower bound refuses it.
    if (error != std::errc() || end != size.data() + size.size() ||
        result.size_in_dip < 1 || result.size_in_dip > kMaxSizeInDip) {
      return false;
    }
    if (scale == "1x")
      result.device_scale_factor = 1.0f;
    else if (scale == "2x")
      result.device_scale_factor = 2.0f;
    else
      return false;
    path.remove_prefix(slash + 1);
  }
  if (path.empty())
    return false;
  result.page_url = GURL(path);
  if (!result.page_url.is_valid())
    return false;
  *parsed = result;
  return true;
}

}  // namespace chrome
