/*
 * Checks the JSON-shaped value type together with its dictionary and list containers. Compile-time
 * assertions pin the copies and conversions that must not compile, and the tests then cover
 * construction, typed access, cloning, key order, dotted paths and the printed form. The types are
 * move-only, so contents go into a container through std::move or a temporary and are duplicated
 * through Clone(). Each test builds its own values and shares no state with the others.
 */
#include "base/values.h"

#include <string>
#include <type_traits>
#include <vector>

#include "gtest/gtest.h"

namespace base {
namespace {

// Copies have to be spelled out with Clone(), so a deep copy of a large tree cannot happen by
// accident.
static_assert(!std::is_copy_constructible_v<Value>);
static_assert(!std::is_copy_constructible_v<Value::Dict>);
static_assert(!std::is_copy_constructible_v<Value::List>);
// Without the deleted const void* constructor these pointers would convert to bool. Overload
// resolution ranks pointer to void* above pointer to bool, so the deleted one is chosen and
// construction fails.
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(!std::is_constructible_v<Value, const std::string*>);
// A std::vector<Value> that grows has to move its elements, as they cannot be copied. A move that
// could throw might leave it half moved.
static_assert(std::is_nothrow_move_constructible_v<Value>);

TEST(ValuesTest, ConstructionAndTypes) {
  EXPECT_TRUE(Value().is_none());
  EXPECT_EQ(Value(true).type(), Value::Type::BOOLEAN);
  EXPECT_EQ(Value(1).type(), Value::Type::INTEGER);
  EXPECT_EQ(Value(1.0).type(), Value::Type::DOUBLE);
  EXPECT_EQ(Value("a").type(), Value::Type::STRING);
  EXPECT_EQ(Value(std::string_view("a")).type(), Value::Type::STRING);
  EXPECT_EQ(Value(std::string("a")).type(), Value::Type::STRING);
  // U+00E9 is one UTF-16 unit but two bytes in UTF-8, C3 A9, so this shows a real conversion and
  // not a narrowing of units.
  EXPECT_EQ(Value(u"\u00e9").GetString(), "\xc3\xa9");
  EXPECT_EQ(Value(Value::Dict()).type(), Value::Type::DICT);
  EXPECT_EQ(Value(Value::List()).type(), Value::Type::LIST);
  for (Value::Type type :
       {Value::Type::NONE, Value::Type::BOOLEAN, Value::Type::INTEGER,
        Value::Type::DOUBLE, Value::Type::STRING, Value::Type::DICT,
        Value::Type::LIST}) {
    // type() is a cast of the variant's index, so the enum and the variant's alternatives must
    // stay in the same order. A swap in one of them shows up here.
    EXPECT_EQ(Value(type).type(), type);
  }
}

TEST(ValuesTest, Getters) {
  Value integer(3);
  EXPECT_EQ(integer.GetInt(), 3);
  EXPECT_EQ(integer.GetDouble(), 3.0);
  EXPECT_EQ(integer.GetIfDouble(), 3.0);
  EXPECT_EQ(integer.GetIfBool(), std::nullopt);
  EXPECT_EQ(integer.GetIfString(), nullptr);
  EXPECT_EQ(integer.GetIfDict(), nullptr);
  EXPECT_EQ(integer.GetIfList(), nullptr);

  Value dbl(2.5);
  // Widening goes one way: an integer reads as a double, but a double never reads as an integer.
  EXPECT_EQ(dbl.GetIfInt(), std::nullopt);
  EXPECT_EQ(dbl.GetDouble(), 2.5);

  Value str("s");
  str.GetString() += "t";
  EXPECT_EQ(*str.GetIfString(), "st");
  // TakeString() is callable only on an rvalue, hence the std::move; the string is moved out, so
  // str is not read again.
  EXPECT_EQ(std::move(str).TakeString(), "st");
}

TEST(ValuesDeathTest, WrongTypeChecks) {
  EXPECT_DEATH(Value(1).GetString(), "");
  EXPECT_DEATH(Value("1").GetInt(), "");
  // A double is refused here although GetDouble() would take an integer.
  EXPECT_DEATH(Value(1.5).GetInt(), "");
  EXPECT_DEATH(Value().GetDict(), "");
  // Index 0 is already out of range for an empty list.
  EXPECT_DEATH(Value::List()[0], "");
}

TEST(ValuesTest, EqualityAndClone) {
  // Equal numbers are not enough, since 1 and 1.0 sit in different alternatives of the variant.
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(true), Value(1));
  EXPECT_EQ(Value(), Value());

  Value::Dict dict;
  dict.Set("a", 1);
  dict.Set("l", Value::List());
  dict.FindList("l")->Append("x");
  Value original(std::move(dict));
  Value copy = original.Clone();
  EXPECT_EQ(copy, original);
  // Changes a list nested inside the clone. If Clone() shared nested containers, the original's
  // list would grow to 2 as well and the values would still be equal.
  copy.GetDict().FindList("l")->Append(2);
  EXPECT_NE(copy, original);
  EXPECT_EQ(original.GetDict().FindList("l")->size(), 1u);
}

TEST(ValuesTest, DictKeepsByteOrder) {
  Value::Dict dict;
  for (const char* key : {"b", "a", "B", "\xc3\xa9", "_", "aa", "1"})
    dict.Set(key, 0);
  std::vector<std::string> keys;
  for (auto [key, value] : dict) {
    keys.push_back(key);
    // The loop copies only a pair of references, so this assignment writes to the stored value, as
    // the lookup of "aa" confirms.
    value = Value(1);  // Iteration gives mutable references.
  }
  // First bytes rise from 0x31 for "1" through 0x42, 0x5F, 0x61 and 0x62 to 0xC3. "a" precedes
  // "aa" because a prefix sorts first, and 0xC3 comes last because std::string compares bytes as
  // unsigned.
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "B", "_", "a", "aa", "b",
                                            "\xc3\xa9"}));
  EXPECT_EQ(dict.FindInt("aa"), 1);
}

TEST(ValuesTest, DictSetOverloads) {
  Value::Dict dict;
  const char* text = "text";
  std::string owned = "owned";
  EXPECT_TRUE(dict.Set("literal", "x")->is_string());
  // Needs the const char* overload: a string_view takes a user-defined conversion, which loses to
  // the built-in one to the deleted const void* overload.
  EXPECT_TRUE(dict.Set("pointer", text)->is_string());
  // An lvalue cannot bind to std::string&&, so this goes through string_view and leaves the string
  // intact for the next call.
  EXPECT_TRUE(dict.Set("lvalue", owned)->is_string());
  EXPECT_TRUE(dict.Set("rvalue", std::move(owned))->is_string());
  EXPECT_TRUE(dict.Set("u16", u"y")->is_string());
  EXPECT_TRUE(dict.Set("bool", false)->is_bool());
  EXPECT_TRUE(dict.Set("int", 1)->is_int());
  EXPECT_TRUE(dict.Set("double", 1.5)->is_double());
  EXPECT_TRUE(dict.Set("dict", Value::Dict())->is_dict());
  EXPECT_TRUE(dict.Set("list", Value::List())->is_list());
  EXPECT_TRUE(dict.Set("none", Value())->is_none());
  EXPECT_EQ(*dict.FindString("pointer"), "text");

  // Set replaces the value and keeps a single entry.
  dict.Set("int", "now a string");
  EXPECT_EQ(dict.FindInt("int"), std::nullopt);
  EXPECT_EQ(*dict.FindString("int"), "now a string");
  // Eleven distinct keys were set; the second "int" replaced the first.
  EXPECT_EQ(dict.size(), 11u);
}

TEST(ValuesTest, DictFindersCheckTypes) {
  Value::Dict dict;
  dict.Set("guid", 5);
  dict.Set("flag", "true");
  EXPECT_EQ(dict.FindString("guid"), nullptr);
  // The finders do not parse: the string "true" is not a bool.
  EXPECT_EQ(dict.FindBool("flag"), std::nullopt);
  EXPECT_EQ(dict.FindDouble("guid"), 5.0);
  EXPECT_EQ(dict.FindDict("guid"), nullptr);
  EXPECT_EQ(dict.FindList("missing"), nullptr);
  EXPECT_EQ(dict.Find("missing"), nullptr);
  EXPECT_TRUE(dict.contains("flag"));
  EXPECT_FALSE(dict.contains("fla"));
}

TEST(ValuesTest, DictRemoveAndExtract) {
  Value::Dict dict;
  dict.Set("a", 1);
  dict.Set("b", 2);
  EXPECT_TRUE(dict.Remove("a"));
  EXPECT_FALSE(dict.Remove("a"));
  EXPECT_EQ(dict.Extract("b"), Value(2));
  EXPECT_EQ(dict.Extract("b"), std::nullopt);
  EXPECT_TRUE(dict.empty());

  dict.Set("x", 1);
  dict.Set("y", 2);
  // "x" sorts before "y", so begin() is "x" and the returned iterator stands on "y".
  auto next = dict.erase(dict.begin());
  EXPECT_EQ(next->first, "y");
  dict.clear();
  EXPECT_EQ(dict.size(), 0u);
}

TEST(ValuesTest, DottedPaths) {
  Value::Dict dict;
  ASSERT_TRUE(dict.SetByDottedPath("a.b.c", Value(1)));
  EXPECT_EQ(dict.FindByDottedPath("a.b.c")->GetInt(), 1);
  EXPECT_EQ(dict.FindByDottedPath("a.b.x"), nullptr);
  // "c" holds 1 and not a dict, so the path cannot go below it.
  EXPECT_EQ(dict.FindByDottedPath("a.b.c.d"), nullptr);
  EXPECT_TRUE(dict.FindByDottedPath("a.b")->is_dict());

  // A non-dict on the path is replaced.
  dict.Set("s", "str");
  ASSERT_TRUE(dict.SetByDottedPath("s.t", Value(true)));
  EXPECT_EQ(dict.FindDict("s")->FindBool("t"), true);
  // The refused path must leave "a" as it was, because the removals below still expect a.b.c.
  EXPECT_EQ(dict.SetByDottedPath("a..b", Value(1)), nullptr);
  EXPECT_EQ(dict.SetByDottedPath("", Value(1)), nullptr);

  // A sibling keeps "a.b" from becoming empty when "c" is removed.
  dict.SetByDottedPath("a.b.d", Value(2));
  EXPECT_TRUE(dict.RemoveByDottedPath("a.b.c"));
  EXPECT_FALSE(dict.RemoveByDottedPath("a.b.c"));
  EXPECT_TRUE(dict.FindByDottedPath("a.b.d"));
  // Dicts that become empty go too.
  EXPECT_TRUE(dict.RemoveByDottedPath("a.b.d"));
  // Removing "d" empties "b", whose removal in turn empties "a", so both are gone.
  EXPECT_FALSE(dict.contains("a"));
}

TEST(ValuesTest, List) {
  Value::List list;
  list.Append(1);
  list.Append("two");
  list.Append(3.0);
  list.Append(false);
  list.Append(Value::Dict());
  EXPECT_EQ(list.size(), 5u);
  EXPECT_EQ(list.front(), Value(1));
  EXPECT_TRUE(list.back().is_dict());
  EXPECT_EQ(list[1].GetString(), "two");
  EXPECT_TRUE(list[3].is_bool());
  auto it = list.erase(list.begin() + 1);
  // Erasing index 1 drops "two", and the iterator names the element that moved into its place.
  EXPECT_EQ(*it, Value(3.0));
  EXPECT_EQ(list.size(), 4u);

  Value::List copy = list.Clone();
  EXPECT_EQ(copy, list);
  copy.clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_NE(copy, list);
}

TEST(ValuesTest, DebugString) {
  Value::Dict report;
  report.Set("type", "0");
  report.Set("uuid", "ID");
  report.Set("browserVersion", "1.2");
  report.Set("os", "MacOS");
  report.Set("statusCode", 0);
  // The keys were set in another order; the output follows the dict's byte order.
  EXPECT_EQ(report.DebugString(),
            "{\n"
            "   \"browserVersion\": \"1.2\",\n"
            "   \"os\": \"MacOS\",\n"
            "   \"statusCode\": 0,\n"
            "   \"type\": \"0\",\n"
            "   \"uuid\": \"ID\"\n"
            "}\n");
  EXPECT_EQ(Value(report.Clone()).DebugString(), report.DebugString());

  Value::List list;
  list.Append(true);
  // A list of simple values stays on one line, unlike a dict.
  EXPECT_EQ(list.DebugString(), "[ true ]\n");
  EXPECT_EQ(Value("a").DebugString(), "\"a\"\n");
}

}  // namespace
}  // namespace base
