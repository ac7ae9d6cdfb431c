// Single code point reading and writing for the UTF conversions.
#ifndef BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_
#define BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

inline constexpr uint32_t kUnicodeReplacementCharacter = 0xFFFD;

inline bool IsValidCodepoint(uint32_t code_point) {
  return code_point < 0xD800 || (code_point > 0xDFFF && code_point <= 0x10FFFF);
}

// Decodes the well-formed UTF-8 sequence at |*index| (no overlong forms,
// surrogates or values above U+10FFFF) and moves |*index| past it. On an
// invalid sequence returns false and moves |*index| past one byte.
bool ReadUnicodeCharacter(std::string_view src,
                          size_t* index,
                          uint32_t* code_point);

// Decodes a UTF-16 unit or surrogate pair, like the UTF-8 variant.
bool ReadUnicodeCharacter(std::u16string_view src,
                          size_t* index,
                          uint32_t* code_point);

// Appends a valid code point.
void WriteUnicodeCharacter(uint32_t code_point, std::string* output);
void WriteUnicodeCharacter(uint32_t code_point, std::u16string* output);

}  // namespace base

#endif  // BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_
