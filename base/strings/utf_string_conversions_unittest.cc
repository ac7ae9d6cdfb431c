/*
 * Checks the conversions on valid and broken text, and the UTF-8 validation and ASCII case helpers
 * as well.
 */
#include "base/strings/utf_string_conversions.h"

#include <string>

#include "base/strings/string_util.h"
#include "gtest/gtest.h"

namespace base {
namespace {

TEST(UTFStringConversionsTest, ValidRoundTrip) {
  // One character of each UTF-8 length from one to four bytes; the last needs a surrogate pair in
  // UTF-16.
  const std::string utf8 = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";
  const std::u16string utf16 = u"a\u00e9\u20ac\U0001F600";
  EXPECT_EQ(UTF8ToUTF16(utf8), utf16);
  EXPECT_EQ(UTF16ToUTF8(utf16), utf8);
  EXPECT_EQ(UTF8ToUTF16(""), u"");
  EXPECT_EQ(ASCIIToUTF16("abc"), u"abc");
}

TEST(UTFStringConversionsTest, InvalidUTF8BecomesReplacement) {
  // One replacement is expected for each byte that starts no valid sequence: once ED fails, A0 and
  // 80 are stray and fail in turn. The first input is split in two literals because "b" would
  // otherwise be read as part of the hex escape.
  const struct {
    std::string input;
    std::u16string expected;
  } kCases[] = {
      {"a\xff"
       "b",
       u"a\uFFFDb"},
      {"\xc3", u"\uFFFD"},                                // Truncated.
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // Overlong.
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // Encoded surrogate.
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // Above U+10FFFF.
      {"\x80z", u"\uFFFDz"},                              // Stray continuation.
  };
  for (const auto& c : kCases)
    EXPECT_EQ(UTF8ToUTF16(c.input), c.expected);
}

TEST(UTFStringConversionsTest, LoneSurrogatesBecomeReplacement) {
  EXPECT_EQ(UTF16ToUTF8(std::u16string(1, 0xD800)), "\xef\xbf\xbd");
  EXPECT_EQ(UTF16ToUTF8(std::u16string{0xDC00, u'a'}),
            "\xef\xbf\xbd"
            "a");
  // The first D800 has no low surrogate after it; the second pairs with DC00 and gives U+10000.
  EXPECT_EQ(UTF16ToUTF8(std::u16string{0xD800, 0xD800, 0xDC00}),
            "\xef\xbf\xbd\xf0\x90\x80\x80");
}

TEST(StringUtilTest, IsStringUTF8) {
  EXPECT_TRUE(IsStringUTF8(""));
  EXPECT_TRUE(IsStringUTF8("abc\xc3\xa9\xf0\x9f\x98\x80"));
  // The length is given because the NUL would end a C string.
  EXPECT_TRUE(IsStringUTF8(std::string("a\0b", 3)));
  EXPECT_FALSE(IsStringUTF8("\xff"));
  EXPECT_FALSE(IsStringUTF8("\xc3"));
  EXPECT_FALSE(IsStringUTF8("\xed\xa0\x80"));
  // This and the next input decode properly and fail only the noncharacter test.
  EXPECT_FALSE(IsStringUTF8("\xef\xbf\xbe"));  // U+FFFE.
  EXPECT_FALSE(IsStringUTF8("\xef\xb7\x90"));  // U+FDD0.
}

TEST(StringUtilTest, ASCIICase) {
  EXPECT_EQ(ToUpperASCII("abc-XyZ\xc3\xa9"), "ABC-XYZ\xc3\xa9");
  EXPECT_EQ(ToLowerASCII("ABC-xYz\xc3\x89"), "abc-xyz\xc3\x89");
  EXPECT_TRUE(EqualsCaseInsensitiveASCII("MacOS", "macos"));
  EXPECT_FALSE(EqualsCaseInsensitiveASCII("MacOS", "macos "));
  // These differ by 0x20, just as the two cases of a letter do, so a comparison that merely
  // ignored that bit would call them equal.
  EXPECT_FALSE(EqualsCaseInsensitiveASCII("[", "{"));
  EXPECT_TRUE(EqualsCaseInsensitiveASCII("", ""));
}

}  // namespace
}  // namespace base
