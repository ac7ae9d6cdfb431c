/*
 * Checks printf-style formatting with short and long results, and the plain number conversions.
 */
#include "base/strings/stringprintf.h"

#include <string>

#include "base/strings/string_number_conversions.h"
#include "gtest/gtest.h"

namespace base {
namespace {

TEST(StringPrintfTest, Formats) {
  EXPECT_EQ(StringPrintf("%s/browser/c/config?onlyKey=%s", "https://h", "ID"),
            "https://h/browser/c/config?onlyKey=ID");
  // 2.25 is an exact tie in binary and rounds to the even digit, 2.2; zeros then pad it to five
  // characters.
  EXPECT_EQ(StringPrintf("%d %05.1f %c", -3, 2.25, 'x'), "-3 002.2 x");
  EXPECT_EQ(StringPrintf("%s", ""), "");
}

TEST(StringPrintfTest, LongOutput) {
  // Longer than the stack buffer, which forces the second formatting pass.
  const std::string long_text(5000, 'y');
  EXPECT_EQ(StringPrintf("<%s>", long_text.c_str()), "<" + long_text + ">");
  std::string out = "pre";
  StringAppendF(&out, "%s%d", long_text.c_str(), 7);
  EXPECT_EQ(out, "pre" + long_text + "7");
}

TEST(StringNumberConversionsTest, NumberToString) {
  // A subtraction, because 2147483648 does not fit an int and its negation would select another
  // overload.
  EXPECT_EQ(NumberToString(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(NumberToString(18446744073709551615ull), "18446744073709551615");
  EXPECT_EQ(NumberToString(0.1), "0.1");
  EXPECT_EQ(NumberToString(1.0), "1");
  EXPECT_EQ(NumberToString(1e300), "1e+300");
}

}  // namespace
}  // namespace base
