/*
 * Tests JSONReader through its public static functions. A parameterized table runs each text under
 * strict and extended options and checks only whether it is accepted. The separate tests then look
 * at what the table cannot show: decoded values and their types, numeric and nesting limits, error
 * positions, and round trips through JSONWriter.
 */
#include "base/json/json_reader.h"

#include <string>

#include "base/json/json_writer.h"
#include "gtest/gtest.h"

namespace base {
namespace {

// Written as a number on purpose of comparison: 4 + 32 + 64 = 100, and the assertion below stops
// the build if the three flags no longer add up to it.
constexpr int kConfigOptions = 100;

static_assert(kConfigOptions ==
              (JSON_ALLOW_COMMENTS | JSON_ALLOW_NEWLINES_IN_STRINGS |
               JSON_ALLOW_X_ESCAPES));

// One row of the table. json is a std::string rather than a pointer so that a text can contain a
// NUL. name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
struct DialectCase {
  const char* name;
  std::string json;
  bool valid_rfc;
  bool valid_config;
};

class JSONReaderDialectTest : public testing::TestWithParam<DialectCase> {};

// Reads the same text twice, so one row shows both that an extension works and that strict mode
// refuses it. The text is printed when an expectation fails.
TEST_P(JSONReaderDialectTest, AcceptsOrRejects) {
  const DialectCase& c = GetParam();
  EXPECT_EQ(JSONReader::Read(c.json, JSON_PARSE_RFC).has_value(), c.valid_rfc)
      << c.json;
  EXPECT_EQ(JSONReader::Read(c.json, kConfigOptions).has_value(),
            c.valid_config)
      << c.json;
}

using namespace std::string_literals;

// Each row becomes a test of its own. The options only widen what is accepted, so a row that is
// valid under RFC rules must be valid under the config options too. A text with an embedded NUL
// needs the s suffix, as in RawNul; without it the string would stop at the NUL, and the row would
// pass merely because the string is unterminated.
INSTANTIATE_TEST_SUITE_P(
    Table,
    JSONReaderDialectTest,
    testing::Values(
        // Plain JSON.
        DialectCase{"Object", R"({"a": 1, "b": [true, false, null]})", true,
                    true},
        DialectCase{"Scalar", "1.5", true, true},
        DialectCase{"Whitespace", " \t\r\n[ ]\n", true, true},
        DialectCase{"Escapes", R"(["\" \\ \/ \b \f \n \r \t \u00e9"])", true,
                    true},
        DialectCase{"SurrogatePair", R"(["\ud83d\ude00"])", true, true},
        DialectCase{"RawUtf8", "[\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"]",
                    true, true},
        DialectCase{"Exponent", "[1e5, -2.5E-3, 0.0, -0]", true, true},
        // The three extensions.
        DialectCase{"LineComment", "{\"a\": 1 // note\n}", false, true},
        DialectCase{"BlockComment", "/* lead */ {\"a\": /* in */ 1} /* end */",
                    false, true},
        DialectCase{"CommentAtEnd", "[1] // last", false, true},
        DialectCase{"XEscape", R"(["\x41\xe9"])", false, true},
        DialectCase{"RawLineFeed", "[\"a\nb\"]", false, true},
        DialectCase{"RawCarriageReturn", "[\"a\rb\"]", false, true},
        // Forbidden with any options.
        DialectCase{"Empty", "", false, false},
        DialectCase{"OnlyComment", "// nothing", false, false},
        DialectCase{"TrailingCommaList", "[1, 2,]", false, false},
        DialectCase{"TrailingCommaDict", R"({"a": 1,})", false, false},
        DialectCase{"TrailingCommaComment", "{\"a\": 1, /* x */ }", false,
                    false},
        DialectCase{"RawTab", "[\"a\tb\"]", false, false},
        DialectCase{"RawNul", "[\"a\0b\"]"s, false, false},
        DialectCase{"RawUnitSeparator", "[\"a\x1f\"]", false, false},
        DialectCase{"VEscape", R"(["\v"])", false, false},
        DialectCase{"UnknownEscape", R"(["\q"])", false, false},
        DialectCase{"ShortXEscape", R"(["\x4"])", false, false},
        DialectCase{"BadXEscape", R"(["\xg0"])", false, false},
        DialectCase{"ShortUEscape", R"(["\u12"])", false, false},
        DialectCase{"LoneHighSurrogate", R"(["\ud800"])", false, false},
        DialectCase{"LoneLowSurrogate", R"(["\udc00"])", false, false},
        DialectCase{"HighThenNonLow", R"(["\ud800\u0041"])", false, false},
        DialectCase{"InvalidUtf8", "[\"\xff\"]", false, false},
        DialectCase{"TruncatedUtf8", "[\"\xe2\x82\"]", false, false},
        DialectCase{"OverlongUtf8", "[\"\xc0\xaf\"]", false, false},
        DialectCase{"EncodedSurrogate", "[\"\xed\xa0\x80\"]", false, false},
        DialectCase{"InvalidUtf8InComment", "[1] /* \xff */", false, false},
        DialectCase{"LeadingZero", "[01]", false, false},
        DialectCase{"LeadingPlus", "[+1]", false, false},
        DialectCase{"BareDot", "[.5]", false, false},
        DialectCase{"TrailingDot", "[1.]", false, false},
        DialectCase{"EmptyExponent", "[1e]", false, false},
        DialectCase{"LoneMinus", "[-]", false, false},
        DialectCase{"NaN", "[NaN]", false, false},
        DialectCase{"Infinity", "[Infinity]", false, false},
        DialectCase{"HugeNumber", "[1e400]", false, false},
        DialectCase{"Hex", "[0x10]", false, false},
        DialectCase{"SingleQuotes", "['a']", false, false},
        DialectCase{"UnquotedKey", "{a: 1}", false, false},
        DialectCase{"MissingColon", R"({"a" 1})", false, false},
        DialectCase{"MissingComma", "[1 2]", false, false},
        DialectCase{"Unterminated", "[1, 2", false, false},
        DialectCase{"UnterminatedString", "[\"abc", false, false},
        DialectCase{"UnterminatedComment", "[1] /* open", false, false},
        DialectCase{"SingleSlash", "[1] / 2", false, false},
        DialectCase{"TrailingGarbage", "{} x", false, false},
        DialectCase{"TwoValues", "[] []", false, false},
        DialectCase{"BadLiteral", "[tru]", false, false},
        DialectCase{"CapitalLiteral", "[True]", false, false},
        // A leading byte-order mark is skipped, one anywhere else is text.
        DialectCase{"ByteOrderMark", "\xef\xbb\xbf{}", true, true},
        DialectCase{"ByteOrderMarkThenSpace", "\xef\xbb\xbf \n[1]", true, true},
        DialectCase{"ByteOrderMarkAlone", "\xef\xbb\xbf", false, false},
        DialectCase{"TwoByteOrderMarks", "\xef\xbb\xbf\xef\xbb\xbf{}", false,
                    false},
        DialectCase{"ByteOrderMarkAfterSpace", " \xef\xbb\xbf{}", false, false},
        DialectCase{"ByteOrderMarkInList", "[\xef\xbb\xbf]", false, false},
        DialectCase{"PartialByteOrderMark", "\xef\xbb{}", false, false}),
    [](const testing::TestParamInfo<DialectCase>& info) {
      // Names each test after its row instead of its index, so a failure can be found in the table
      // directly.
      return std::string(info.param.name);
    });

TEST(JSONReaderTest, ValuesAndTypes) {
  // The spelling decides the type as much as the size does. 3000000000 is integral but above
  // 2147483647, so it becomes a double; 1e2 is a whole number, but its exponent makes it a double;
  // -0 has neither fraction nor exponent and becomes the integer 0.
  std::optional<Value> value = JSONReader::Read(
      R"({"i": -12, "big": 3000000000, "d": 1.5, "e": 1e2, "z": -0,
          "s": "x", "t": true, "n": null, "l": [], "o": {}})");
  // An ASSERT rather than an EXPECT, because the next line dereferences the optional.
  ASSERT_TRUE(value);
  const Value::Dict& dict = value->GetDict();
  EXPECT_EQ(dict.FindInt("i"), -12);
  EXPECT_TRUE(dict.Find("big")->is_double());
  EXPECT_EQ(dict.FindDouble("big"), 3000000000.0);
  EXPECT_EQ(dict.FindDouble("d"), 1.5);
  EXPECT_TRUE(dict.Find("e")->is_double());
  EXPECT_EQ(dict.FindInt("z"), 0);
  EXPECT_EQ(*dict.FindString("s"), "x");
  EXPECT_EQ(dict.FindBool("t"), true);
  EXPECT_TRUE(dict.Find("n")->is_none());
  EXPECT_TRUE(dict.FindList("l")->empty());
  EXPECT_TRUE(dict.FindDict("o")->empty());
}

TEST(JSONReaderTest, IntegerLimits) {
  EXPECT_EQ(JSONReader::Read("2147483647")->GetIfInt(), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would give a wider type.
  EXPECT_EQ(JSONReader::Read("-2147483648")->GetIfInt(), -2147483647 - 1);
  // One above the largest int, the first positive value that must switch to double.
  EXPECT_TRUE(JSONReader::Read("2147483648")->is_double());
  // Too small for a double, so it underflows and is still accepted, unlike 1e400 in the table,
  // which overflows.
  EXPECT_TRUE(JSONReader::Read("1e-400")->is_double());
}

TEST(JSONReaderTest, DecodesEscapes) {
  // Ends both strings with an escaped NUL, which must be kept as a character and not cut the
  // string short.
  std::optional<Value> value = JSONReader::Read(
      R"(["\u00e9\ud83d\ude00\u0000", "\x41\xe9\x00"])", kConfigOptions);
  ASSERT_TRUE(value);
  // U+00E9 takes two bytes, the surrogate pair joins into U+1F600 with four, and the NUL adds one,
  // seven in all. The NUL is appended as a char because a plain literal would lose it.
  EXPECT_EQ(value->GetList()[0].GetString(),
            "\xc3\xa9\xf0\x9f\x98\x80"s + '\0');
  EXPECT_EQ(value->GetList()[1].GetString(), "A\xc3\xa9"s + '\0');
}

TEST(JSONReaderTest, KeepsRawNewlinesAndDropsComments) {
  // Puts a comment in both places that matter: a line comment after a comma, ended by the LF, and
  // a block comment between a colon and its value.
  std::optional<Value> value = JSONReader::Read(
      "{\"a\": \"x\r\ny\", // c\n \"b\": /* \"no\": 1 */ 2}", kConfigOptions);
  ASSERT_TRUE(value);
  EXPECT_EQ(*value->GetDict().FindString("a"), "x\r\ny");
  // A size of 2 proves that the member written inside the block comment was not read.
  EXPECT_EQ(value->GetDict().size(), 2u);
  EXPECT_EQ(value->GetDict().FindInt("b"), 2);
}

TEST(JSONReaderTest, LastDuplicateKeyWins) {
  // The two values differ in type, so the test also shows that the later one replaces the earlier
  // one completely.
  std::optional<Value> value = JSONReader::Read(R"({"a": 1, "a": "two"})");
  ASSERT_TRUE(value);
  EXPECT_EQ(*value->GetDict().FindString("a"), "two");
  EXPECT_EQ(value->GetDict().size(), 1u);
}

TEST(JSONReaderTest, NestingLimit) {
  const auto nested = [](int depth, char open, char close) {
    // Builds balanced text, so nested(2, '[', ']') is "[[]]" and depth is the only thing that can
    // make it fail.
    return std::string(depth, open) + std::string(depth, close);
  };
  EXPECT_TRUE(JSONReader::Read(nested(JSONReader::kStackMaxDepth, '[', ']')));
  EXPECT_FALSE(
      JSONReader::Read(nested(JSONReader::kStackMaxDepth + 1, '[', ']')));

  std::string dicts;
  // Counts from 0 up to and including the limit, which opens 201 dictionaries, one too many. The
  // same number is closed below, so nothing but the nesting is wrong.
  for (int i = 0; i <= JSONReader::kStackMaxDepth; ++i)
    dicts += "{\"a\":";
  dicts += "1" + std::string(JSONReader::kStackMaxDepth + 1, '}');
  JSONReader::ValueWithError result =
      JSONReader::ReadAndReturnValueWithError(dicts);
  EXPECT_FALSE(result.value);
  EXPECT_EQ(result.error_code, JSONReader::JSON_TOO_MUCH_NESTING);

  // Far deeper input is rejected without exhausting the stack.
  EXPECT_FALSE(JSONReader::Read(std::string(1000000, '[')));
}

TEST(JSONReaderTest, ErrorPosition) {
  // The reported place is the closing brace on the third line, not the comma on the second,
  // because the parser only knows the comma is trailing once it sees the brace.
  JSONReader::ValueWithError result =
      JSONReader::ReadAndReturnValueWithError("{\n  \"a\": 1,\n  }");
  EXPECT_FALSE(result.value);
  EXPECT_EQ(result.error_code, JSONReader::JSON_TRAILING_COMMA);
  EXPECT_EQ(result.error_line, 3);
  EXPECT_EQ(result.error_column, 3);
  EXPECT_EQ(result.error_message,
            "Line: 3, column: 3, Trailing comma not allowed.");

  // The parser sees the text ["\v"]. Column 3 is the backslash, although the parser had already
  // read the letter behind it when it failed.
  result = JSONReader::ReadAndReturnValueWithError("[\"\\v\"]", kConfigOptions);
  EXPECT_EQ(result.error_code, JSONReader::JSON_INVALID_ESCAPE);
  EXPECT_EQ(result.error_column, 3);

  // Reuses the same variable, so the checks also show that a success leaves no trace of the
  // previous error.
  result = JSONReader::ReadAndReturnValueWithError("[1]");
  EXPECT_TRUE(result.value);
  EXPECT_EQ(result.error_code, JSONReader::JSON_NO_ERROR);
  EXPECT_TRUE(result.error_message.empty());
}

TEST(JSONReaderTest, RoundTrips) {
  // Mixes nested and empty containers, control characters, a quote, and doubles that are hard to
  // print exactly, such as 0.1 and 5e-324, the smallest positive one.
  const char* const kTexts[] = {
      R"({"a":[1,-2.5,"x\"<\u2028",null,true,{}],"b":{"c":[]},"d":1e+300})",
      R"(["\u0000\u001F\t","\u00e9",0.1,-0.0,1.0,123456789012.0,5e-324])",
  };
  for (const char* text : kTexts) {
    std::optional<Value> value = JSONReader::Read(text);
    ASSERT_TRUE(value) << text;
    for (int options :
         {0, static_cast<int>(JSONWriter::OPTIONS_PRETTY_PRINT)}) {
      std::string written;
      ASSERT_TRUE(JSONWriter::WriteWithOptions(*value, options, &written));
      // Compares values and not texts, since one number or character can be spelled in several
      // ways. Reading without options also requires the writer's output to be strict JSON.
      EXPECT_EQ(JSONReader::Read(written), *value) << written;
    }
  }
}

}  // namespace
}  // namespace base
