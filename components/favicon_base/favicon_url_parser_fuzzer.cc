/*
 * Hands raw bytes to ParseFaviconPath() and aborts through CHECK when an accepted result breaks
 * the documented limits; a rejected path is an ordinary outcome.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/logging.h"
#include "components/favicon_base/favicon_url_parser.h"

// Parses arbitrary request paths; what parses is within the stated bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input has no terminating null, so its length must travel with it.
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  chrome::ParsedFaviconPath parsed;
  if (!chrome::ParseFaviconPath(path, &parsed))
    return 0;
  CHECK(parsed.page_url.is_valid());
  CHECK(parsed.size_in_dip >= 1 && parsed.size_in_dip <= 256);
  CHECK(parsed.device_scale_factor == 1.0f ||
        parsed.device_scale_factor == 2.0f);
  return 0;
}
