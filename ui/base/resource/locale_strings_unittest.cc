/*
 * Tests ParseLocaleStrings on literal text: one input that combines the accepted forms, compared
 * as a whole map, and a table of faults, each with the exact message expected.
 */
#include "ui/base/resource/locale_strings.h"

#include <string>

#include "gtest/gtest.h"

namespace ui {
namespace {

TEST(LocaleStringsTest, Parses) {
  LocaleStrings strings;
  std::string error;
  // Trailing spaces are kept, and an empty string still needs the space after its id. The last
  // line has the largest int as its id and ends without a newline.
  ASSERT_TRUE(
      ParseLocaleStrings("# comment\n"
                         "\n"
                         "1 One\n"
                         "20 two words  \n"
                         "300 a\\nb\\tc\\\\d $1 $$\n"
                         "301 \n"
                         "2147483647 \xE8\xAE\xBE\xE7\xBD\xAE",
                         &strings, &error))
      << error;
  const LocaleStrings expected = {
      {1, "One"},
      {20, "two words  "},
      {300, "a\nb\tc\\d $1 $$"},
      {301, ""},
      {2147483647, "\xE8\xAE\xBE\xE7\xBD\xAE"},
  };
  EXPECT_EQ(expected, strings);
}

TEST(LocaleStringsTest, Faults) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 a\n1 b\n", "line 2: id 1 twice"},
      {"2 a\n1 b\n", "line 2: id 1 out of order"},
      {"1\n", "line 1: expected an id, a space and the text"},
      {"x a\n", "line 1: expected an id, a space and the text"},
      {"01 a\n", "line 1: expected an id, a space and the text"},
      {"-1 a\n", "line 1: expected an id, a space and the text"},
      {"0 a\n", "line 1: expected an id, a space and the text"},
      {"2147483648 a\n", "line 1: expected an id, a space and the text"},
      {" 1 a\n", "line 1: expected an id, a space and the text"},
      {"1 a\r\n", "line 1: carriage return"},
      {"1 a\\x\n", "line 1: unknown escape"},
      {"1 a\\\n", "line 1: unknown escape"},
      {"# c\n1 \xFF\n", "line 2: text is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LocaleStrings strings;
    std::string error;
    EXPECT_FALSE(ParseLocaleStrings(c.text, &strings, &error));
    EXPECT_EQ(c.error, error);
  }
}

}  // namespace
}  // namespace ui
