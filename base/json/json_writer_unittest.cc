/*
 * Pins the exact text the writer produces, in both pretty and compact form. Most cases are tables
 * of a value and its expected text, passed through two small helpers that also expect the write to
 * succeed. The pretty and double tables are read back too, so a format that looks right but loses
 * data fails. Values that cannot be written bypass the helpers and check the returned flag
 * directly.
 */
#include "base/json/json_writer.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/json/json_reader.h"
#include "gtest/gtest.h"

namespace base {
namespace {

// Uses EXPECT_TRUE because the ASSERT macros return void and cannot be used in a function that
// returns a string.
std::string Compact(const Value& value) {
  std::string json;
  EXPECT_TRUE(JSONWriter::Write(value, &json));
  return json;
}

std::string Pretty(const Value& value) {
  std::string json;
  EXPECT_TRUE(JSONWriter::WriteWithOptions(
      value, JSONWriter::OPTIONS_PRETTY_PRINT, &json));
  return json;
}

TEST(JSONWriterTest, ConfigFileForm) {
  Value::Dict dict;
  dict.Set("needUploadInstallInfo", true);
  dict.Set("guid", "AB");
  EXPECT_EQ(Pretty(Value(std::move(dict))),
            "{\n   \"guid\": \"AB\",\n   \"needUploadInstallInfo\": true\n}\n");
}

// Keys are sorted by byte value, so "B" comes before "a". The empty dict in the list closes at
// three spaces, the indent of the line the list stands on, while the one under "a" closes at six.
TEST(JSONWriterTest, PrettyNestingAndKeyOrder) {
  Value::Dict inner;
  inner.Set("k", 1);
  inner.Set("empty", Value::Dict());
  Value::List list;
  list.Append(1);
  list.Append(Value::Dict());
  list.Append(Value::List());
  list.Append("two");
  Value::Dict dict;
  dict.Set("z", "last");
  dict.Set("a", std::move(inner));
  dict.Set("B", std::move(list));
  dict.Set("guid", "X");
  EXPECT_EQ(Pretty(Value(std::move(dict))),
            "{\n"
            "   \"B\": [ 1, {\n"
            "   }, [  ], \"two\" ],\n"
            "   \"a\": {\n"
            "      \"empty\": {\n"
            "      },\n"
            "      \"k\": 1\n"
            "   },\n"
            "   \"guid\": \"X\",\n"
            "   \"z\": \"last\"\n"
            "}\n");
}

TEST(JSONWriterTest, PrettyForms) {
  const struct {
    const char* json;  // Read, then written pretty.
    const char* pretty;
  } kCases[] = {
      {"{}", "{\n}\n"},
      {"[]", "[  ]\n"},
      {"7", "7\n"},
      {"[1,\"two\"]", "[ 1, \"two\" ]\n"},
      {"[[],[[1]]]", "[ [  ], [ [ 1 ] ] ]\n"},
      {R"({"l":[]})", "{\n   \"l\": [  ]\n}\n"},
      {R"({"d":{"e":{}}})",
       "{\n   \"d\": {\n      \"e\": {\n      }\n   }\n}\n"},
      // A dict inside a list is indented from the list's line.
      {R"({"l":[{"a":1},{"b":[2]}]})",
       "{\n   \"l\": [ {\n      \"a\": 1\n   }, {\n      \"b\": [ 2 ]\n   } "
       "]\n}\n"},
      {R"([{"a":{}}])", "[ {\n   \"a\": {\n   }\n} ]\n"},
  };
  for (const auto& c : kCases) {
    std::optional<Value> value = JSONReader::Read(c.json);
    ASSERT_TRUE(value) << c.json;
    EXPECT_EQ(Pretty(*value), c.pretty) << c.json;
    // The pretty text must parse back to the same value, so the added whitespace carries no
    // meaning.
    EXPECT_EQ(JSONReader::Read(c.pretty), *value) << c.json;
  }
}

TEST(JSONWriterTest, CompactScalarsAndEmptyContainers) {
  EXPECT_EQ(Compact(Value(Value::Dict())), "{}");
  EXPECT_EQ(Compact(Value(Value::List())), "[]");
  EXPECT_EQ(Compact(Value()), "null");
  EXPECT_EQ(Compact(Value(false)), "false");
  EXPECT_EQ(Compact(Value(-3)), "-3");
}

TEST(JSONWriterTest, Compact) {
  Value::Dict dict;
  dict.Set("b", Value::List());
  dict.Set("a", 1);
  // FindList points into the dict, so the list is filled in place and must be complete before the
  // dict is moved below.
  dict.FindList("b")->Append("x");
  dict.FindList("b")->Append(Value());
  EXPECT_EQ(Compact(Value(std::move(dict))), R"({"a":1,"b":["x",null]})");
}

TEST(JSONWriterTest, Doubles) {
  // The literal 9007199254740993.0 is 2^53 + 1, which no double can hold; it rounds to the even
  // neighbor ending in 992, and that is what gets written. 1e20 and 1e21 sit on either side of the
  // switch to an exponent, as do 0.000001 and 1e-7.
  const struct {
    double value;
    const char* json;
  } kCases[] = {
      {1.0, "1.0"},
      {0.5, "0.5"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {0.1, "0.1"},
      {1e300, "1e+300"},
      {123456789012.0, "123456789012.0"},
      {-2.25, "-2.25"},
      {5e-324, "5e-324"},
      // Whole numbers are written out in full below 1e21.
      {3e9, "3000000000.0"},
      {-3e9, "-3000000000.0"},
      {1e20, "100000000000000000000.0"},
      {123456789e12, "123456789000000000000.0"},
      {9007199254740993.0, "9007199254740992.0"},
      {1e21, "1e+21"},
      {-1.5e21, "-1.5e+21"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      // Fractions are positional from 1e-6 on.
      {123.456, "123.456"},
      {1234567.125, "1234567.125"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {1e-7, "1e-7"},
      {-2.5e-7, "-2.5e-7"},
      {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Compact(Value(c.value)), c.json) << c.value;
    // Every form reads back to the same double.
    std::optional<Value> read = JSONReader::Read(c.json);
    ASSERT_TRUE(read) << c.json;
    EXPECT_EQ(read->GetDouble(), c.value) << c.json;
    // -0.0 == 0.0 holds, so the comparison above would miss a lost sign.
    EXPECT_EQ(std::signbit(read->GetDouble()), std::signbit(c.value));
  }
}

TEST(JSONWriterTest, NonFiniteDoublesFail) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    // Inside a list, so the failure also has to travel up through the container.
    Value::List list;
    list.Append(bad);
    std::string json;
    EXPECT_FALSE(JSONWriter::Write(Value(std::move(list)), &json));
  }
}

TEST(JSONWriterTest, EscapesStrings) {
  using namespace std::string_literals;
  // The input is a std::string because one case contains a NUL, which would end a C string early.
  // DEL (0x7f) and '/' pass through as they are. Invalid UTF-8 gives one U+FFFD per byte in these
  // cases: the cut-off sequence E2 82 gives two, and the encoded surrogate ED A0 80 gives three.
  const struct {
    std::string input;
    const char* json;
  } kCases[] = {
      {"plain", R"("plain")"},
      {"\" \\ / \b \f \n \r \t", R"("\" \\ / \b \f \n \r \t")"},
      {"\x01\x1f\x7f"s + '\0', R"("\u0001\u001F)"
                               "\x7f"
                               R"(\u0000")"},
      {"\x0b", R"("\u000B")"},
      {"</script>", R"("\u003C/script>")"},
      {"\xe2\x80\xa8\xe2\x80\xa9", R"("\u2028\u2029")"},
      {"\xc3\xa9\xf0\x9f\x98\x80", "\"\xc3\xa9\xf0\x9f\x98\x80\""},
      {"a\xffz", "\"a\xef\xbf\xbdz\""},
      {"\xe2\x82", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
      {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Compact(Value(c.input)), c.json) << c.input;

  // Keys are escaped the same way.
  Value::Dict dict;
  dict.Set("<\n", 1);
  EXPECT_EQ(Compact(Value(std::move(dict))), R"({"\u003C\n":1})");
}

}  // namespace
}  // namespace base
