// Escaping of strings for JSON output.
#ifndef BASE_JSON_STRING_ESCAPE_H_
#define BASE_JSON_STRING_ESCAPE_H_

#include <string>
#include <string_view>

namespace base {

// Appends |str| escaped for a JSON string literal, in quotes if asked.
// Invalid UTF-8 becomes U+FFFD. Returns false when that happened.
bool EscapeJSONString(std::string_view str,
                      bool put_in_quotes,
                      std::string* dest);

}  // namespace base

#endif  // BASE_JSON_STRING_ESCAPE_H_
