/*
 * Puts JSONWriter and JSONReader behind objects that are each bound to one string. Neither class
 * owns that string or keeps a result, so every call works afresh.
 */
#include "base/json/json_string_value_serializer.h"

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"

JSONStringValueSerializer::JSONStringValueSerializer(std::string* json_string)
    : json_string_(json_string) {}

JSONStringValueSerializer::~JSONStringValueSerializer() = default;

bool JSONStringValueSerializer::Serialize(const base::Value& root) {
  return base::JSONWriter::WriteWithOptions(
      root, pretty_print_ ? base::JSONWriter::OPTIONS_PRETTY_PRINT : 0,
      json_string_);
}

JSONStringValueDeserializer::JSONStringValueDeserializer(
    std::string_view json_string,
    int options)
    : json_string_(json_string), options_(options) {}

JSONStringValueDeserializer::~JSONStringValueDeserializer() = default;

std::unique_ptr<base::Value> JSONStringValueDeserializer::Deserialize(
    int* error_code,
    std::string* error_str) {
  base::JSONReader::ValueWithError result =
      base::JSONReader::ReadAndReturnValueWithError(json_string_, options_);
  // Both outputs are written on success too, as JSON_NO_ERROR and an empty message, so stale
  // contents never remain.
  if (error_code)
    *error_code = result.error_code;
  if (error_str)
    *error_str = result.error_message;
  if (!result.value)
    return nullptr;
  // Moves the parsed tree to the heap without copying it; the caller owns it.
  return std::make_unique<base::Value>(std::move(*result.value));
}
