// Conversions between UTF-8 and UTF-16.
#ifndef BASE_STRINGS_UTF_STRING_CONVERSIONS_H_
#define BASE_STRINGS_UTF_STRING_CONVERSIONS_H_

#include <string>
#include <string_view>

namespace base {

// Invalid input (bad UTF-8 bytes, lone surrogates) becomes U+FFFD.
std::u16string UTF8ToUTF16(std::string_view utf8);
std::string UTF16ToUTF8(std::u16string_view utf16);

// |ascii| must be ASCII; each byte becomes one UTF-16 unit.
std::u16string ASCIIToUTF16(std::string_view ascii);

}  // namespace base

#endif  // BASE_STRINGS_UTF_STRING_CONVERSIONS_H_
