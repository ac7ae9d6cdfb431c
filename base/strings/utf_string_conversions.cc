/*
 * Converts whole strings with one template for both directions; the argument types select the
 * matching reader and writer. Invalid input puts in a replacement character and the loop goes on,
 * so a conversion has no failure result.
 */
#include "base/strings/utf_string_conversions.h"

#include <cstdint>
#include <type_traits>

#include "base/strings/utf_string_conversion_utils.h"

namespace base {
namespace {

template <typename Out, typename In>
Out Convert(In input) {
  Out output;
  // Enough for ASCII; UTF-8 output may still grow, as U+20AC is one UTF-16 unit but three bytes.
  output.reserve(input.size());
  size_t index = 0;
  while (index < input.size()) {
    // ASCII, the usual case, is one unit in either form.
    const auto unit =
        static_cast<std::make_unsigned_t<typename In::value_type>>(
            input[index]);
    // |unit| is unsigned because a negative char would pass this test.
    if (unit < 0x80) {
      output.push_back(static_cast<typename Out::value_type>(unit));
      ++index;
      continue;
    }
    uint32_t code_point;
    if (!ReadUnicodeCharacter(input, &index, &code_point))
      code_point = kUnicodeReplacementCharacter;
    WriteUnicodeCharacter(code_point, &output);
  }
  return output;
}

}  // namespace

std::u16string UTF8ToUTF16(std::string_view utf8) {
  return Convert<std::u16string>(utf8);
}

std::string UTF16ToUTF8(std::u16string_view utf16) {
  return Convert<std::string>(utf16);
}

std::u16string ASCIIToUTF16(std::string_view ascii) {
  std::u16string output;
  output.reserve(ascii.size());
  // Without the unsigned step a negative char would be sign-extended.
  for (char c : ascii)
    output.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return output;
}

}  // namespace base
