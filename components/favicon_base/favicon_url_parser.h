// The request paths of "chrome://favicon/".
#ifndef COMPONENTS_FAVICON_BASE_FAVICON_URL_PARSER_H_
#define COMPONENTS_FAVICON_BASE_FAVICON_URL_PARSER_H_

#include <string_view>

#include "url/gurl.h"

namespace chrome {

struct ParsedFaviconPath {
  // The page whose icon is asked for.
  GURL page_url;
  // The icon's edge in device-independent pixels.
  int size_in_dip = 16;
  float device_scale_factor = 1.0f;
};

// Parses |path|, the text after "chrome://favicon/": either the page's
// address alone, or "size/N@Sx/" and then the address, where N is a whole
// number from 1 to 256 without leading zeros and S is 1 or 2. The address
// must be a valid URL. False for anything else.
bool ParseFaviconPath(std::string_view path, ParsedFaviconPath* parsed);

}  // namespace chrome

#endif  // COMPONENTS_FAVICON_BASE_FAVICON_URL_PARSER_H_
