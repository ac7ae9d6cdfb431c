/*
 * Checks the escaping against a table of unreserved characters, separators, spaces, control bytes
 * and non-ASCII text.
 */
#include "base/strings/escape.h"

#include "gtest/gtest.h"

namespace base {
namespace {

TEST(EscapeTest, EscapeQueryParamValue) {
  struct Case {
    // A view rather than a C string, so that the case with an embedded NUL can state its length of
    // 2.
    std::string_view in;
    bool use_plus;
    const char* out;
  } cases[] = {
      {"0123456789ABCDEFabcdef", false, "0123456789ABCDEFabcdef"},
      {"a-b_c.d~e", false, "a-b_c.d~e"},
      {"", false, ""},
      {"x&onlyKey=y#z", false, "x%26onlyKey%3Dy%23z"},
      {"a b", false, "a%20b"},
      {"a b", true, "a+b"},
      {"line\r\nnext", false, "line%0D%0Anext"},
      {std::string_view("\0\x7f", 2), false, "%00%7F"},
      {"\xe4\xb8\xad", false, "%E4%B8%AD"},
      {"%+/?", true, "%25%2B%2F%3F"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EscapeQueryParamValue(c.in, c.use_plus), c.out) << c.in;
}

}  // namespace
}  // namespace base
