// Writes a Value as JSON text.
#ifndef BASE_JSON_JSON_WRITER_H_
#define BASE_JSON_JSON_WRITER_H_

#include <string>

#include "base/values.h"

namespace base {

// Compact output has no whitespace. The pretty form puts every dict member
// and list element on its own line, indented by three spaces per level, with
// ": " after keys, "\n" line ends and a final "\n"; an empty dict is "{}" and
// an empty list "[]".
//
// Strings: \" \\ \b \f \n \r \t, other control characters, '<', U+2028 and
// U+2029 are escaped (\uXXXX, upper-case hex); invalid UTF-8 becomes U+FFFD.
// Doubles take the shortest form that reads back to the same double, with
// ".0" added when it would otherwise read as an integer.
class JSONWriter {
 public:
  enum Options {
    OPTIONS_PRETTY_PRINT = 1 << 0,
  };

  // Returns false, with partial output, when a double is NaN or infinite.
  static bool Write(const Value& node, std::string* json);
  static bool WriteWithOptions(const Value& node,
                               int options,
                               std::string* json);
  static bool WriteWithOptions(const Value::Dict& node,
                               int options,
                               std::string* json);
  static bool WriteWithOptions(const Value::List& node,
                               int options,
                               std::string* json);

  JSONWriter() = delete;
};

}  // namespace base

#endif  // BASE_JSON_JSON_WRITER_H_
