// Writes a Value as JSON text.
#ifndef BASE_JSON_JSON_WRITER_H_
#define BASE_JSON_JSON_WRITER_H_

#include <string>

#include "base/values.h"

namespace base {

// Compact output has no whitespace. The pretty form puts every dict member
// on its own line, indented by three spaces per level of dicts, with ": "
// after keys, "\n" line ends and a final "\n"; an empty dict is "{" and "}"
// on two lines at the dict's indent. A list stays on one line: "[ 1, 2 ]",
// and "[  ]" when empty.
//
// Strings: \" \\ \b \f \n \r \t, other control characters, '<', U+2028 and
// U+2029 are escaped (\uXXXX, upper-case hex); invalid UTF-8 becomes U+FFFD.
// Doubles: the shortest digits that read back to the same double. A whole
// number below 1e21 in magnitude is written out in full with ".0" appended
// (3e9 is "3000000000.0"); others are positional from 1e-6 on ("0.000001",
// "1.5") and take an exponent outside that range ("1e+21", "1e-7").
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
