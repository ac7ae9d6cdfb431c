// Parses JSON text into a Value.
#ifndef BASE_JSON_JSON_READER_H_
#define BASE_JSON_JSON_READER_H_

#include <optional>
#include <string>
#include <string_view>

#include "base/values.h"

namespace base {

enum JSONParserOptions {
  // Strict RFC 8259.
  JSON_PARSE_RFC = 0,
  // "//" to the line end and "/* */" wherever whitespace may stand.
  JSON_ALLOW_COMMENTS = 1 << 2,
  // Raw LF and CR inside strings; other control characters stay errors.
  JSON_ALLOW_NEWLINES_IN_STRINGS = 1 << 5,
  // "\xHH" inside strings, giving U+00HH.
  JSON_ALLOW_X_ESCAPES = 1 << 6,
};

// Everything the options do not allow is an error: trailing commas, invalid
// escapes, lone surrogates, invalid UTF-8, leading zeros, numbers that do not
// fit a double, text after the value and nesting deeper than kStackMaxDepth.
// Integral numbers that fit an int become INTEGER, all others DOUBLE. For a
// repeated key the last value wins. A leading UTF-8 byte-order mark is
// skipped.
class JSONReader {
 public:
  static constexpr int kStackMaxDepth = 200;

  enum JsonParseError {
    JSON_NO_ERROR = 0,
    JSON_SYNTAX_ERROR,
    JSON_INVALID_ESCAPE,
    JSON_UNEXPECTED_TOKEN,
    JSON_TRAILING_COMMA,
    JSON_TOO_MUCH_NESTING,
    JSON_UNEXPECTED_DATA_AFTER_ROOT,
    JSON_UNSUPPORTED_ENCODING,
    JSON_UNQUOTED_DICTIONARY_KEY,
    JSON_UNREPRESENTABLE_NUMBER,
    JSON_PARSE_ERROR_COUNT
  };

  struct ValueWithError {
    ValueWithError();
    ValueWithError(ValueWithError&&);
    ValueWithError& operator=(ValueWithError&&);
    ~ValueWithError();

    std::optional<Value> value;
    // Empty on success, else "Line: L, column: C, <reason>".
    std::string error_message;
    JsonParseError error_code = JSON_NO_ERROR;
    // 1-based; 0 on success.
    int error_line = 0;
    int error_column = 0;
  };

  static std::optional<Value> Read(std::string_view json,
                                   int options = JSON_PARSE_RFC);
  static ValueWithError ReadAndReturnValueWithError(
      std::string_view json,
      int options = JSON_PARSE_RFC);

  static std::string ErrorCodeToString(JsonParseError error_code);

  JSONReader() = delete;
};

}  // namespace base

#endif  // BASE_JSON_JSON_READER_H_
