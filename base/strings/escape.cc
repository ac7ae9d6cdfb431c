/*
 * Escapes text byte by byte in a single pass, so a multi-byte UTF-8 character comes out as one
 * "%XX" per byte.
 */
#include "base/strings/escape.h"

namespace base {

std::string EscapeQueryParamValue(std::string_view text, bool use_plus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that the shift below gives 0 to 15 for bytes from 0x80 up: 0xE4 picks kHex[14]
    // and kHex[4], "%E4".
    const unsigned char byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') ||
                            (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' ||
                            byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      escaped += c;
    } else if (use_plus && byte == ' ') {
      escaped += '+';
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    }
  }
  return escaped;
}

}  // namespace base
