/*
 * Escapes text for JSON in a single pass over its bytes. Plain ASCII is copied directly;
 * everything else is decoded to a code point first and then escaped or written back as UTF-8. A
 * decoding error does not stop the pass, it only turns the result false.
 */
#include "base/json/string_escape.h"

#include <cstdint>

#include "base/strings/utf_string_conversion_utils.h"

namespace base {
namespace {

void AppendEscapedCodePoint(uint32_t code_point, std::string* dest) {
  switch (code_point) {
    case '"':
      dest->append("\\\"");
      return;
    case '\\':
      dest->append("\\\\");
      return;
    case '\b':
      dest->append("\\b");
      return;
    case '\f':
      dest->append("\\f");
      return;
    case '\n':
      dest->append("\\n");
      return;
    case '\r':
      dest->append("\\r");
      return;
    case '\t':
      dest->append("\\t");
      return;
    default:
      break;
  }
  // Escaping '<' keeps "</script>" from appearing literally in the output. All code points here
  // fit in four hex digits: U+2028 is shifted by 12, 8, 4 and 0 to give 2, 0, 2, 8.
  if (code_point < 0x20 || code_point == '<' || code_point == 0x2028 ||
      code_point == 0x2029) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    dest->append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
      dest->push_back(kHex[(code_point >> shift) & 0xF]);
    return;
  }
  WriteUnicodeCharacter(code_point, dest);
}

}  // namespace

bool EscapeJSONString(std::string_view str,
                      bool put_in_quotes,
                      std::string* dest) {
  bool valid = true;
  if (put_in_quotes)
    dest->push_back('"');
  size_t index = 0;
  while (index < str.size()) {
    const unsigned char c = static_cast<unsigned char>(str[index]);
    // Plain ASCII goes straight through.
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\' && c != '<') {
      dest->push_back(static_cast<char>(c));
      ++index;
      continue;
    }
    uint32_t code_point;
    // This call has to advance the index even when it fails, or the loop would not end.
    if (!ReadUnicodeCharacter(str, &index, &code_point)) {
      code_point = kUnicodeReplacementCharacter;
      valid = false;
    }
    AppendEscapedCodePoint(code_point, dest);
  }
  if (put_in_quotes)
    dest->push_back('"');
  return valid;
}

}  // namespace base
