// Percent-escaping of URL components.
#ifndef BASE_STRINGS_ESCAPE_H_
#define BASE_STRINGS_ESCAPE_H_

#include <string>
#include <string_view>

namespace base {

// Escapes |text| for use as a query key or value: every byte other than an
// ASCII letter, digit, '-', '.', '_' or '~' becomes "%XX" (upper-case hex).
// With |use_plus| a space becomes '+' instead of "%20".
std::string EscapeQueryParamValue(std::string_view text, bool use_plus = false);

}  // namespace base

#endif  // BASE_STRINGS_ESCAPE_H_
