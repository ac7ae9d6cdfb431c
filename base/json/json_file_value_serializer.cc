/*
 * Moves a Value to and from a JSON file by pairing whole-file reads and writes with the string
 * serializers. Both directions hold the entire text in memory between the two steps. Reading can
 * fail in either step: file errors are translated to codes here, while parse errors are reported
 * by the string deserializer through the same two outputs.
 */
#include "base/json/json_file_value_serializer.h"

#include <cerrno>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/json/json_string_value_serializer.h"

JSONFileValueSerializer::JSONFileValueSerializer(
    const base::FilePath& json_file_path)
    : json_file_path_(json_file_path) {}

JSONFileValueSerializer::~JSONFileValueSerializer() = default;

bool JSONFileValueSerializer::Serialize(const base::Value& root) {
  std::string json;
  JSONStringValueSerializer serializer(&json);
  // The short circuit matters: if serialization fails, the existing file is not touched.
  return serializer.Serialize(root) && base::WriteFile(json_file_path_, json);
}

JSONFileValueDeserializer::JSONFileValueDeserializer(
    const base::FilePath& json_file_path,
    int options)
    : json_file_path_(json_file_path), options_(options) {}

JSONFileValueDeserializer::~JSONFileValueDeserializer() = default;

std::unique_ptr<base::Value> JSONFileValueDeserializer::Deserialize(
    int* error_code,
    std::string* error_str) {
  std::string json;
  int read_error = 0;
  if (!base::ReadRegularFileToStringWithMaxSize(json_file_path_, &json,
                                                kMaxFileSize, &read_error)) {
    // ENOENT, for example, becomes JSON_NO_SUCH_FILE (1003); any value not matched here falls
    // through to JSON_CANNOT_READ_FILE (1001).
    const int code = read_error == ENOENT ? JSON_NO_SUCH_FILE
                     : read_error == EACCES || read_error == EPERM
                         ? JSON_ACCESS_DENIED
                         : JSON_CANNOT_READ_FILE;
    if (error_code)
      *error_code = code;
    if (error_str)
      *error_str = GetErrorMessageForCode(code);
    return nullptr;
  }
  // Set before parsing, so invalid JSON still updates the size, while a failed read keeps the
  // earlier one.
  last_read_size_ = json.size();
  JSONStringValueDeserializer deserializer(json, options_);
  return deserializer.Deserialize(error_code, error_str);
}

// static
const char* JSONFileValueDeserializer::GetErrorMessageForCode(int error_code) {
  switch (error_code) {
    case JSON_NO_ERROR:
      return "";
    case JSON_ACCESS_DENIED:
      return "Access denied.";
    case JSON_CANNOT_READ_FILE:
      return "Can't read file.";
    case JSON_FILE_LOCKED:
      return "File locked.";
    case JSON_NO_SUCH_FILE:
      return "File doesn't exist.";
    default:
      return "";
  }
}
