/*
 * Runs the splitter over a table that combines whitespace modes and result types with adjacent,
 * trailing and missing separators.
 */
#include "base/strings/string_split.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace base {
namespace {

TEST(StringSplitTest, SplitStringPiece) {
  using Pieces = std::vector<std::string_view>;
  // In " a , b ,, " the cuts leave " a ", " b ", "" and " "; trimming empties the last as well, so
  // only two pieces remain.
  const struct {
    const char* input;
    const char* separators;
    WhitespaceHandling whitespace;
    SplitResult result;
    // These views point at string literals, which outlive the table.
    Pieces pieces;
  } kCases[] = {
      {"a.b..c", ".", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"a", "b", "", "c"}},
      {"a.b..c", ".", KEEP_WHITESPACE, SPLIT_WANT_NONEMPTY, {"a", "b", "c"}},
      {"zh-Hans_CN",
       "-_",
       KEEP_WHITESPACE,
       SPLIT_WANT_ALL,
       {"zh", "Hans", "CN"}},
      {" a , b ,, ", ",", TRIM_WHITESPACE, SPLIT_WANT_NONEMPTY, {"a", "b"}},
      {" a , b ", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {" a ", " b "}},
      {"", ".", KEEP_WHITESPACE, SPLIT_WANT_ALL, {""}},
      {"", ".", KEEP_WHITESPACE, SPLIT_WANT_NONEMPTY, {}},
      {".", ".", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"", ""}},
  };
  for (const auto& c : kCases) {
    // The quotes make an empty input visible in a failure message.
    EXPECT_EQ(c.pieces,
              SplitStringPiece(c.input, c.separators, c.whitespace, c.result))
        << '"' << c.input << '"';
  }
}

}  // namespace
}  // namespace base
