// ASCII case helpers and UTF-8 validation.
#ifndef BASE_STRINGS_STRING_UTIL_H_
#define BASE_STRINGS_STRING_UTIL_H_

#include <string>
#include <string_view>

namespace base {

// True for well-formed UTF-8 without noncharacters (U+FDD0..U+FDEF and the
// last two code points of each plane).
bool IsStringUTF8(std::string_view str);

// Change only the ASCII letters.
std::string ToUpperASCII(std::string_view str);
std::string ToLowerASCII(std::string_view str);
bool EqualsCaseInsensitiveASCII(std::string_view a, std::string_view b);

}  // namespace base

#endif  // BASE_STRINGS_STRING_UTIL_H_
