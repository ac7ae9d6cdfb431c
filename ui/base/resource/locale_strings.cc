/*
 * Turns the text of a locale file into a map from id to string in a single pass.
 * ParseLocaleStrings cuts the text into lines, gives the id to ParseId and the text after the
 * space to Unescape, and stops at the first fault. The line number it reports counts comments and
 * empty lines too.
 */
#include "ui/base/resource/locale_strings.h"

#include <limits>

#include "base/strings/string_util.h"

namespace ui {

namespace {

// Reads the id at the start of |line|; false unless it is well formed.
bool ParseId(std::string_view digits, int* id) {
  // Refusing "0" as well means that ids start at 1, so last_id can start at 0.
  if (digits.empty() || digits[0] == '0')
    return false;
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9')
      return false;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value is within int before it is multiplied by ten and long long
    // cannot overflow.
    if (value > std::numeric_limits<int>::max())
      return false;
  }
  *id = static_cast<int>(value);
  return true;
}

bool Unescape(std::string_view text, std::string* out, std::string* what) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out->push_back(text[i]);
      continue;
    }
    // A backslash at the very end gives '\0' and so ends in the default case.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (next) {
      case 'n':
        out->push_back('\n');
        break;
      case 't':
        out->push_back('\t');
        break;
      case '\\':
        out->push_back('\\');
        break;
      default:
        *what = "unknown escape";
        return false;
    }
    // Steps over the escaped character, so that two backslashes and an n give a backslash and an
    // n, not a line break.
    ++i;
  }
  return true;
}

}  // namespace

bool ParseLocaleStrings(std::string_view text,
                        LocaleStrings* strings,
                        std::string* error) {
  strings->clear();
  int line_number = 0;
  // Ids must rise, so the last one is enough to find repeats: 1, 1 is reported as twice, but 1, 2,
  // 1 as out of order.
  int last_id = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (line.empty() || line[0] == '#')
      continue;

    std::string what;
    const size_t space = line.find(' ');
    int id = 0;
    std::string value;
    if (line.find('\r') != std::string_view::npos) {
      what = "carriage return";
    } else if (space == std::string_view::npos ||
               !ParseId(line.substr(0, space), &id)) {
      what = "expected an id, a space and the text";
    } else if (id <= last_id) {
      what = id == last_id ? "id " + std::to_string(id) + " twice"
                           : "id " + std::to_string(id) + " out of order";
    } else if (!base::IsStringUTF8(line.substr(space + 1))) {
      what = "text is not UTF-8";
    } else {
      // The result can be ignored because a failure fills what, which is tested next.
      Unescape(line.substr(space + 1), &value, &what);
    }
    if (!what.empty()) {
      *error = "line " + std::to_string(line_number) + ": " + what;
      return false;
    }
    (*strings)[id] = std::move(value);
    last_id = id;
  }
  return true;
}

}  // namespace ui
