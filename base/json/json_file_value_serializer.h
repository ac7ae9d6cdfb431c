// Reads and writes a Value as a JSON file.
#ifndef BASE_JSON_JSON_FILE_VALUE_SERIALIZER_H_
#define BASE_JSON_JSON_FILE_VALUE_SERIALIZER_H_

#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "base/values.h"

class JSONFileValueSerializer {
 public:
  explicit JSONFileValueSerializer(const base::FilePath& json_file_path);
  JSONFileValueSerializer(const JSONFileValueSerializer&) = delete;
  JSONFileValueSerializer& operator=(const JSONFileValueSerializer&) = delete;
  ~JSONFileValueSerializer();

  // Writes the pretty-printed form with base::WriteFile: the file is
  // created or truncated and written in place. False if |root| holds a
  // non-finite double or the write fails.
  bool Serialize(const base::Value& root);

 private:
  const base::FilePath json_file_path_;
};

class JSONFileValueDeserializer {
 public:
  // Error codes beyond those of base::JSONReader::JsonParseError.
  enum JsonFileError {
    JSON_NO_ERROR = 0,
    JSON_ACCESS_DENIED = 1000,
    JSON_CANNOT_READ_FILE,
    JSON_FILE_LOCKED,
    JSON_NO_SUCH_FILE
  };

  // |options| are base::JSONParserOptions.
  explicit JSONFileValueDeserializer(const base::FilePath& json_file_path,
                                     int options = 0);
  JSONFileValueDeserializer(const JSONFileValueDeserializer&) = delete;
  JSONFileValueDeserializer& operator=(const JSONFileValueDeserializer&) =
      delete;
  ~JSONFileValueDeserializer();

  // State files are small: a larger one counts as unreadable.
  static constexpr size_t kMaxFileSize = 16 << 20;

  // Null when the file is missing, unreadable or not valid JSON. Only a
  // regular file of at most kMaxFileSize bytes is read; anything else, never
  // waited on, gives JSON_CANNOT_READ_FILE. Either
  // output may be null; |error_code| gets a JsonFileError or a
  // base::JSONReader::JsonParseError, |error_str| a message.
  std::unique_ptr<base::Value> Deserialize(int* error_code,
                                           std::string* error_str);

  // Bytes of the file last read.
  size_t get_last_read_size() const { return last_read_size_; }

  static const char* GetErrorMessageForCode(int error_code);

 private:
  const base::FilePath json_file_path_;
  const int options_;
  size_t last_read_size_ = 0;
};

#endif  // BASE_JSON_JSON_FILE_VALUE_SERIALIZER_H_
