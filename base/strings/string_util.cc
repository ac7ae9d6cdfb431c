/*
 * Validates UTF-8 by decoding one code point after another, and changes or compares case through
 * two byte helpers that ignore the locale. Bytes of multi-byte UTF-8 characters are never ASCII
 * letters, so such text passes through unchanged.
 */
#include "base/strings/string_util.h"

#include <algorithm>
#include <cstdint>

#include "base/strings/utf_string_conversion_utils.h"

namespace base {
namespace {

char ToLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

char ToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

// The mask drops the plane number and the lowest bit, so U+FFFE, U+FFFF and U+1FFFE all match the
// second test.
bool IsNoncharacter(uint32_t code_point) {
  return (code_point >= 0xFDD0 && code_point <= 0xFDEF) ||
         (code_point & 0xFFFE) == 0xFFFE;
}

}  // namespace

bool IsStringUTF8(std::string_view str) {
  size_t index = 0;
  while (index < str.size()) {
    uint32_t code_point;
    if (!ReadUnicodeCharacter(str, &index, &code_point) ||
        IsNoncharacter(code_point)) {
      return false;
    }
  }
  return true;
}

std::string ToUpperASCII(std::string_view str) {
  std::string result(str);
  std::transform(result.begin(), result.end(), result.begin(), ToUpper);
  return result;
}

std::string ToLowerASCII(std::string_view str) {
  std::string result(str);
  std::transform(result.begin(), result.end(), result.begin(), ToLower);
  return result;
}

bool EqualsCaseInsensitiveASCII(std::string_view a, std::string_view b) {
  // The form with both end iterators compares lengths too, so a prefix does not equal the longer
  // string.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return ToLower(x) == ToLower(y); });
}

}  // namespace base
