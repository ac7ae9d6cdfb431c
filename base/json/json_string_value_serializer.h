// Converts between a Value and JSON text in a string.
#ifndef BASE_JSON_JSON_STRING_VALUE_SERIALIZER_H_
#define BASE_JSON_JSON_STRING_VALUE_SERIALIZER_H_

#include <memory>
#include <string>
#include <string_view>

#include "base/values.h"

class JSONStringValueSerializer {
 public:
  // |json_string| must outlive the serializer.
  explicit JSONStringValueSerializer(std::string* json_string);
  JSONStringValueSerializer(const JSONStringValueSerializer&) = delete;
  JSONStringValueSerializer& operator=(const JSONStringValueSerializer&) =
      delete;
  ~JSONStringValueSerializer();

  // Replaces the string with the JSON form of |root|, pretty-printed unless
  // set_pretty_print(false). False if |root| holds a non-finite double.
  bool Serialize(const base::Value& root);

  void set_pretty_print(bool new_value) { pretty_print_ = new_value; }
  bool pretty_print() const { return pretty_print_; }

 private:
  std::string* const json_string_;
  bool pretty_print_ = true;
};

class JSONStringValueDeserializer {
 public:
  // |json_string| must outlive the deserializer. |options| are
  // base::JSONParserOptions.
  explicit JSONStringValueDeserializer(std::string_view json_string,
                                       int options = 0);
  JSONStringValueDeserializer(const JSONStringValueDeserializer&) = delete;
  JSONStringValueDeserializer& operator=(const JSONStringValueDeserializer&) =
      delete;
  ~JSONStringValueDeserializer();

  // Null on a parse error. Either output may be null; |error_code| gets a
  // base::JSONReader::JsonParseError, |error_str| its message.
  std::unique_ptr<base::Value> Deserialize(int* error_code,
                                           std::string* error_str);

 private:
  const std::string_view json_string_;
  const int options_;
};

#endif  // BASE_JSON_JSON_STRING_VALUE_SERIALIZER_H_
