/*
 * Checks that values written to a JSON file or string read back unchanged, and which inputs make
 * either direction fail. The file tests share a fixture that gives each test a path in a fresh
 * directory where nothing exists yet. Exact text is compared as well as the parsed value, so a
 * change in whitespace or key order shows up even if the result still parses.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <memory>
#include <string>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_file_value_serializer.h"
#include "base/json/json_reader.h"
#include "base/json/json_string_value_serializer.h"
#include "gtest/gtest.h"

namespace base {
namespace {

// Passed when reading files with comments and \x escapes; the deserializer's default options
// refuse the same text.
constexpr int kConfigOptions = 100;

class JSONFileValueSerializerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    path_ = temp_dir_.GetPath().Append("config.ini");
  }

  // Deletes the directory and whatever a test left in it when the fixture is destroyed.
  ScopedTempDir temp_dir_;
  FilePath path_;
};

TEST_F(JSONFileValueSerializerTest, WritesPrettyFormAndReadsItBack) {
  Value::Dict dict;
  dict.Set("needUploadInstallInfo", true);
  dict.Set("guid", "0123ABCD");
  dict.Set("extra", Value::List());
  Value root(std::move(dict));
  JSONFileValueSerializer serializer(path_);
  ASSERT_TRUE(serializer.Serialize(root));

  std::string contents;
  ASSERT_TRUE(ReadFileToString(path_, &contents));
  // Keys come out sorted, not in the order they were set.
  EXPECT_EQ(contents,
            "{\n   \"extra\": [  ],\n   \"guid\": \"0123ABCD\",\n"
            "   \"needUploadInstallInfo\": true\n}\n");

  JSONFileValueDeserializer deserializer(path_, kConfigOptions);
  // Starts at a value other than 0, so the check below proves that success stores the code.
  int error_code = -1;
  std::string error;
  std::unique_ptr<Value> read = deserializer.Deserialize(&error_code, &error);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, root);
  EXPECT_EQ(error_code, 0);
  EXPECT_EQ(error, "");
  EXPECT_EQ(deserializer.get_last_read_size(), contents.size());
}

TEST_F(JSONFileValueSerializerTest, SerializeTruncatesInPlace) {
  // Longer than the new text, so leftovers would show if the file were not truncated.
  ASSERT_TRUE(WriteFile(path_, std::string(1000, ' ')));
  struct stat before;
  ASSERT_EQ(stat(path_.value().c_str(), &before), 0);
  ASSERT_TRUE(JSONFileValueSerializer(path_).Serialize(Value(1)));
  std::string contents;
  ASSERT_TRUE(ReadFileToString(path_, &contents));
  EXPECT_EQ(contents, "1\n");
  struct stat after;
  ASSERT_EQ(stat(path_.value().c_str(), &after), 0);
  // The same inode means the file was rewritten, not replaced by a renamed temporary.
  EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(JSONFileValueSerializerTest, SerializeFailures) {
  Value::List list;
  list.Append(std::numeric_limits<double>::infinity());
  EXPECT_FALSE(
      JSONFileValueSerializer(path_).Serialize(Value(std::move(list))));
  // The parent directory "no" does not exist, so the file cannot be created.
  EXPECT_FALSE(JSONFileValueSerializer(temp_dir_.GetPath().Append("no/x"))
                   .Serialize(Value(1)));
}

TEST_F(JSONFileValueSerializerTest, ReadsCommentsWithConfigOptions) {
  // The file holds a backslash followed by x41, which the reader turns into 'A'.
  ASSERT_TRUE(WriteFile(path_, "// state\n{\"guid\": \"a\\x41\" /* id */}\n"));
  std::unique_ptr<Value> value =
      JSONFileValueDeserializer(path_, kConfigOptions)
          .Deserialize(nullptr, nullptr);
  ASSERT_TRUE(value);
  EXPECT_EQ(*value->GetDict().FindString("guid"), "aA");
  EXPECT_FALSE(JSONFileValueDeserializer(path_).Deserialize(nullptr, nullptr));
}

TEST_F(JSONFileValueSerializerTest, DeserializeFailures) {
  int error_code = 0;
  std::string error;
  EXPECT_FALSE(JSONFileValueDeserializer(path_, kConfigOptions)
                   .Deserialize(&error_code, &error));
  EXPECT_EQ(error_code, JSONFileValueDeserializer::JSON_NO_SUCH_FILE);
  EXPECT_FALSE(error.empty());

  // The path exists but is a directory, which gives a different code than a missing file.
  EXPECT_FALSE(JSONFileValueDeserializer(temp_dir_.GetPath())
                   .Deserialize(&error_code, nullptr));
  EXPECT_EQ(error_code, JSONFileValueDeserializer::JSON_CANNOT_READ_FILE);

  // Empty input, a trailing comma, an unaccepted escape and a second root value.
  for (const char* bad : {"", "{\"a\": 1,}", "{\"a\": \"\\v\"}", "{} {}"}) {
    ASSERT_TRUE(WriteFile(path_, bad));
    EXPECT_FALSE(JSONFileValueDeserializer(path_, kConfigOptions)
                     .Deserialize(&error_code, &error))
        << bad;
    EXPECT_NE(error_code, 0) << bad;
    EXPECT_EQ(error.rfind("Line: ", 0), 0u) << error;
  }
}

TEST(JSONStringValueSerializerTest, PrettyByDefault) {
  std::string json;
  JSONStringValueSerializer serializer(&json);
  Value::Dict dict;
  dict.Set("a", 1);
  // Cloned because the dict is serialized a second time below.
  ASSERT_TRUE(serializer.Serialize(Value(dict.Clone())));
  EXPECT_EQ(json, "{\n   \"a\": 1\n}\n");
  serializer.set_pretty_print(false);
  ASSERT_TRUE(serializer.Serialize(Value(std::move(dict))));
  // The compact text replaces the pretty text in the same string.
  EXPECT_EQ(json, "{\"a\":1}");

  int error_code = -1;
  std::unique_ptr<Value> value =
      JSONStringValueDeserializer(json).Deserialize(&error_code, nullptr);
  ASSERT_TRUE(value);
  EXPECT_EQ(error_code, 0);
  EXPECT_FALSE(JSONStringValueDeserializer("[").Deserialize(nullptr, nullptr));
}

}  // namespace
}  // namespace base
