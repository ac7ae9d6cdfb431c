/*
 * Decodes and encodes single code points, the step that whole-string conversion and validation
 * repeat. The readers need an index inside the text and move it forward on failure as well, so a
 * caller's loop always ends. The writers check nothing and rely on a valid code point.
 */
#include "base/strings/utf_string_conversion_utils.h"

namespace base {

bool ReadUnicodeCharacter(std::string_view src,
                          size_t* index,
                          uint32_t* code_point) {
  // The index moves by one before any check, so each failure return leaves it there; |*code_point|
  // is then left unset.
  const size_t start = *index;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(src[i]); };
  const uint8_t lead = byte(start);
  *index = start + 1;
  if (lead < 0x80) {
    *code_point = lead;
    return true;
  }
  size_t length;
  uint32_t value;
  uint32_t min;
  // 0xC0 and 0xC1 could only start overlong forms and bytes above 0xF4 only values beyond
  // U+10FFFF, so they fail like a stray continuation byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    min = 0x10000;
  } else {
    return false;
  }
  if (src.size() - start < length)
    return false;
  for (size_t i = 1; i < length; ++i) {
    const uint8_t next = byte(start + i);
    if ((next & 0xC0) != 0x80)
      return false;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  // |min| rejects overlong forms such as E0 80 AF, which decodes to 0x2F.
  if (value < min || !IsValidCodepoint(value))
    return false;
  *index = start + length;
  *code_point = value;
  return true;
}

bool ReadUnicodeCharacter(std::u16string_view src,
                          size_t* index,
                          uint32_t* code_point) {
  const char16_t unit = src[(*index)++];
  if (unit < 0xD800 || unit > 0xDFFF) {
    *code_point = unit;
    return true;
  }
  if (unit > 0xDBFF || *index == src.size())
    return false;
  const char16_t low = src[*index];
  // The second unit is not consumed here, as it may start a pair of its own.
  if (low < 0xDC00 || low > 0xDFFF)
    return false;
  // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  ++*index;
  *code_point = 0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) +
                (static_cast<uint32_t>(low) - 0xDC00);
  return true;
}

void WriteUnicodeCharacter(uint32_t code_point, std::string* output) {
  if (code_point < 0x80) {
    output->push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    output->push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    output->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    output->push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    output->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    output->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    output->push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    output->push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    output->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    output->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

void WriteUnicodeCharacter(uint32_t code_point, std::u16string* output) {
  if (code_point < 0x10000) {
    output->push_back(static_cast<char16_t>(code_point));
    return;
  }
  // At most twenty bits remain, ten for each surrogate: 0x1F600 becomes 0xF600, then D83D DE00.
  code_point -= 0x10000;
  output->push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
  output->push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
}

}  // namespace base
