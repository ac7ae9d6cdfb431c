/*
 * Turns JSON text into a Value with a recursive-descent parser that makes one forward pass over
 * the input. The static read functions build a Parser for a single Run(), which parses one root
 * value and checks that nothing but whitespace or permitted comments follows. The parse methods
 * share the cursor pos_; a failing one records its error through Fail() and returns false or
 * nullopt, which unwinds the recursion back to Run(). Run() then converts the recorded offset into
 * a line, a column and a message. Containers recurse through ParseValue(), and depth_ bounds how
 * far.
 */
#include "base/json/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversion_utils.h"

namespace base {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A leading UTF-8 byte-order mark, as editors may save, is not part of the
// text.
std::string_view SkipByteOrderMark(std::string_view input) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Removes one mark at most. A second one reaches ParseValue() and fails there as an unexpected
  // token.
  if (input.starts_with(kByteOrderMark))
    input.remove_prefix(kByteOrderMark.size());
  return input;
}

// Good for one Run() only, because the cursor, depth and error are never reset. It holds a view,
// so the text must outlive the parser.
class Parser {
 public:
  Parser(std::string_view input, int options)
      : input_(SkipByteOrderMark(input)), options_(options) {}

  JSONReader::ValueWithError Run() {
    JSONReader::ValueWithError result;
    std::optional<Value> value;
    if (SkipWhitespace())
      value = ParseValue();
    // A failed parse leaves value empty, and a bad trailing comment makes SkipWhitespace() record
    // its own error, so neither case is reported as extra data.
    if (value && SkipWhitespace() && pos_ != input_.size())
      Fail(JSONReader::JSON_UNEXPECTED_DATA_AFTER_ROOT);
    // The error decides, not value: after "[1] x" value holds a complete list, yet the caller must
    // get none.
    if (error_ == JSONReader::JSON_NO_ERROR) {
      result.value = std::move(value);
      return result;
    }
    result.error_code = error_;
    result.error_line = 1;
    size_t line_start = 0;
    for (size_t i = 0; i < error_pos_; ++i) {
      if (input_[i] == '\n') {
        ++result.error_line;
        line_start = i + 1;
      }
    }
    result.error_column = static_cast<int>(error_pos_ - line_start) + 1;
    result.error_message = StringPrintf(
        "Line: %d, column: %d, %s", result.error_line, result.error_column,
        JSONReader::ErrorCodeToString(error_).c_str());
    return result;
  }

 private:
  bool Allowed(int option) const { return (options_ & option) != 0; }
  bool AtEnd() const { return pos_ >= input_.size(); }
  char Peek() const { return input_[pos_]; }

  // Records the first error only; returns nullopt for convenience.
  std::nullopt_t Fail(JSONReader::JsonParseError error) {
    // Keeping the first error lets a caller further up report a failure again without hiding the
    // original cause.
    if (error_ == JSONReader::JSON_NO_ERROR) {
      error_ = error;
      error_pos_ = pos_ < input_.size() ? pos_ : input_.size();
    }
    return std::nullopt;
  }

  // Skips whitespace and, when allowed, comments. False on a bad comment.
  bool SkipWhitespace() {
    // Loops because whitespace and comments may alternate. Anything else, including a slash when
    // comments are off, stays at pos_ for the caller to judge.
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++pos_;
      } else if (c == '/' && Allowed(JSON_ALLOW_COMMENTS)) {
        if (!SkipComment())
          return false;
      } else {
        break;
      }
    }
    return true;
  }

  // Steps over one comment starting at pos_, then decodes its body only to check it, since
  // comments must be valid UTF-8 too.
  bool SkipComment() {
    const size_t start = pos_;
    std::string_view body;
    if (input_.substr(pos_, 2) == "//") {
      // The line break itself is left for SkipWhitespace() to consume. End of input also ends a
      // line comment.
      size_t end = input_.find_first_of("\n\r", pos_ + 2);
      if (end == std::string_view::npos)
        end = input_.size();
      body = input_.substr(pos_ + 2, end - pos_ - 2);
      pos_ = end;
    } else if (input_.substr(pos_, 2) == "/*") {
      const size_t end = input_.find("*/", pos_ + 2);
      if (end == std::string_view::npos) {
        Fail(JSONReader::JSON_SYNTAX_ERROR);
        return false;
      }
      body = input_.substr(pos_ + 2, end - pos_ - 2);
      pos_ = end + 2;
    } else {
      Fail(JSONReader::JSON_SYNTAX_ERROR);
      return false;
    }
    // There is no increment here; the loop relies on ReadUnicodeCharacter() to move i past each
    // character.
    for (size_t i = 0; i < body.size();) {
      uint32_t code_point;
      if (!ReadUnicodeCharacter(body, &i, &code_point)) {
        // pos_ already stands behind the comment, so it goes back to make the error point at the
        // comment's start.
        pos_ = start;
        Fail(JSONReader::JSON_UNSUPPORTED_ENCODING);
        return false;
      }
    }
    return true;
  }

  // Picks the parser from the first character alone, so callers must have skipped whitespace. Each
  // branch leaves pos_ just behind the value it read.
  std::optional<Value> ParseValue() {
    if (AtEnd())
      return Fail(JSONReader::JSON_SYNTAX_ERROR);
    switch (Peek()) {
      case '{':
        return ParseDict();
      case '[':
        return ParseList();
      case '"': {
        std::string str;
        if (!ParseString(&str))
          return std::nullopt;
        return Value(std::move(str));
      }
      case 't':
        return ParseLiteral("true", Value(true));
      case 'f':
        return ParseLiteral("false", Value(false));
      case 'n':
        return ParseLiteral("null", Value());
      default:
        if (Peek() == '-' || IsDigit(Peek()))
          return ParseNumber();
        return Fail(JSONReader::JSON_UNEXPECTED_TOKEN);
    }
  }

  std::optional<Value> ParseLiteral(std::string_view literal, Value value) {
    // Only the prefix is compared. In "[truex]" this consumes "true", and ParseSequence() then
    // rejects the "x" because it is neither a comma nor the closing bracket.
    if (input_.substr(pos_, literal.size()) != literal)
      return Fail(JSONReader::JSON_SYNTAX_ERROR);
    pos_ += literal.size();
    return value;
  }

  bool Enter() {
    // Lists and dictionaries share this count: 200 open containers pass and the 201st fails. A
    // failure needs no matching decrement, as parsing ends there.
    if (++depth_ > JSONReader::kStackMaxDepth) {
      Fail(JSONReader::JSON_TOO_MUCH_NESTING);
      return false;
    }
    return true;
  }

  // Parses "<open> item (, item)* <close>" at the opening bracket, reading
  // each item with |parse_item|.
  template <typename ParseItem>
  bool ParseSequence(char close, ParseItem parse_item) {
    // Runs before pos_ moves, so a nesting error points at the bracket that went too deep.
    if (!Enter())
      return false;
    ++pos_;
    if (!SkipWhitespace())
      return false;
    // An empty container is accepted only here, before the loop. Inside the loop, a bracket where
    // an item should start means a trailing comma.
    if (!AtEnd() && Peek() == close) {
      ++pos_;
      --depth_;
      return true;
    }
    while (true) {
      // No Fail() is needed, since whichever call returned false has already recorded the error.
      if (!parse_item() || !SkipWhitespace())
        return false;
      if (!AtEnd() && Peek() == close) {
        ++pos_;
        --depth_;
        return true;
      }
      if (AtEnd() || Peek() != ',') {
        Fail(JSONReader::JSON_SYNTAX_ERROR);
        return false;
      }
      ++pos_;
      if (!SkipWhitespace())
        return false;
      // Checked before the next item is parsed; otherwise "[1,]" would be reported as an
      // unexpected token and a dictionary as having an unquoted key.
      if (!AtEnd() && Peek() == close) {
        Fail(JSONReader::JSON_TRAILING_COMMA);
        return false;
      }
    }
  }

  bool ParseMember(Value::Dict* dict) {
    if (AtEnd()) {
      Fail(JSONReader::JSON_SYNTAX_ERROR);
      return false;
    }
    if (Peek() != '"') {
      Fail(JSONReader::JSON_UNQUOTED_DICTIONARY_KEY);
      return false;
    }
    std::string key;
    if (!ParseString(&key) || !SkipWhitespace())
      return false;
    if (AtEnd() || Peek() != ':') {
      Fail(JSONReader::JSON_SYNTAX_ERROR);
      return false;
    }
    ++pos_;
    if (!SkipWhitespace())
      return false;
    std::optional<Value> value = ParseValue();
    if (!value)
      return false;
    dict->Set(key, std::move(*value));
    return true;
  }

  std::optional<Value> ParseDict() {
    Value::Dict dict;
    if (!ParseSequence('}', [&] { return ParseMember(&dict); }))
      return std::nullopt;
    return Value(std::move(dict));
  }

  std::optional<Value> ParseList() {
    Value::List list;
    const auto parse_element = [&] {
      std::optional<Value> value = ParseValue();
      // A failed element is not appended, and the elements gathered so far are dropped with the
      // list.
      if (value)
        list.Append(std::move(*value));
      return value.has_value();
    };
    if (!ParseSequence(']', parse_element))
      return std::nullopt;
    return Value(std::move(list));
  }

  // Reads |count| hex digits into |*value|.
  bool ReadHex(size_t count, uint32_t* value) {
    // pos_ never exceeds the input size, so this subtraction cannot wrap around.
    if (input_.size() - pos_ < count)
      return false;
    uint32_t result = 0;
    for (size_t i = 0; i < count; ++i) {
      const int digit = HexDigit(input_[pos_ + i]);
      if (digit < 0)
        return false;
      // Each digit shifts the earlier ones up four bits: "41" gives 4, then (4 << 4) | 1 = 0x41.
      // pos_ and the output change only after all digits proved valid.
      result = (result << 4) | static_cast<uint32_t>(digit);
    }
    pos_ += count;
    *value = result;
    return true;
  }

  // At a backslash; appends the escaped character.
  bool ParseEscape(std::string* out) {
    // Kept so that every failure can put pos_ back on the backslash, which is where the error is
    // reported.
    const size_t start = pos_;
    ++pos_;
    if (AtEnd()) {
      pos_ = start;
      Fail(JSONReader::JSON_INVALID_ESCAPE);
      return false;
    }
    const char c = input_[pos_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out->push_back(c);
        return true;
      case 'b':
        out->push_back('\b');
        return true;
      case 'f':
        out->push_back('\f');
        return true;
      case 'n':
        out->push_back('\n');
        return true;
      case 'r':
        out->push_back('\r');
        return true;
      case 't':
        out->push_back('\t');
        return true;
      case 'x': {
        uint32_t value;
        // This break, like the ones under 'u', leaves the switch for the shared failure code at
        // the end.
        if (!Allowed(JSON_ALLOW_X_ESCAPES) || !ReadHex(2, &value))
          break;
        // The value is a code point, not a raw byte: "\xe9" appends the two bytes C3 A9, which
        // keeps the output valid UTF-8.
        WriteUnicodeCharacter(value, out);
        return true;
      }
      case 'u': {
        uint32_t code_point;
        if (!ReadHex(4, &code_point))
          break;
        // A high surrogate is no character by itself, so a second escape holding a low surrogate
        // must follow directly.
        if (code_point >= 0xD800 && code_point <= 0xDBFF) {
          uint32_t low;
          if (input_.substr(pos_, 2) != "\\u")
            break;
          pos_ += 2;
          if (!ReadHex(4, &low) || low < 0xDC00 || low > 0xDFFF)
            break;
          code_point = 0x10000 + ((code_point - 0xD800) << 10) + (low - 0xDC00);
        } else if (code_point >= 0xDC00 && code_point <= 0xDFFF) {
          break;
        }
        WriteUnicodeCharacter(code_point, out);
        return true;
      }
      default:
        break;
    }
    pos_ = start;
    Fail(JSONReader::JSON_INVALID_ESCAPE);
    return false;
  }

  // Starts on the opening quote and ends behind the closing one, appending decoded text. On
  // failure the output may hold a partial string, which the callers discard.
  bool ParseString(std::string* out) {
    ++pos_;  // '"'
    while (true) {
      // Copy the run of plain characters at once.
      const size_t run_start = pos_;
      while (!AtEnd()) {
        // Unsigned, because where char is signed a byte such as 0xC3 would be negative and pass
        // for a control character.
        const unsigned char c = static_cast<unsigned char>(Peek());
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
          break;
        ++pos_;
      }
      out->append(input_.data() + run_start, pos_ - run_start);
      if (AtEnd()) {
        Fail(JSONReader::JSON_SYNTAX_ERROR);
        return false;
      }
      const unsigned char c = static_cast<unsigned char>(Peek());
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        if (!ParseEscape(out))
          return false;
      } else if (c < 0x20) {
        // CR and LF are stored as they stand when permitted, so a CRLF pair stays two characters.
        if ((c != '\n' && c != '\r') ||
            !Allowed(JSON_ALLOW_NEWLINES_IN_STRINGS)) {
          Fail(JSONReader::JSON_SYNTAX_ERROR);
          return false;
        }
        out->push_back(static_cast<char>(c));
        ++pos_;
      } else {
        const size_t start = pos_;
        uint32_t code_point;
        // Decodes only to validate and to find the character's end; the original bytes are then
        // copied.
        if (!ReadUnicodeCharacter(input_, &pos_, &code_point)) {
          pos_ = start;
          Fail(JSONReader::JSON_UNSUPPORTED_ENCODING);
          return false;
        }
        out->append(input_.data() + start, pos_ - start);
      }
    }
  }

  // Checks the JSON grammar by hand before converting, because the library conversions accept more
  // than JSON does, such as "01". After the scan, start to pos_ spans exactly one number.
  std::optional<Value> ParseNumber() {
    const size_t start = pos_;
    bool integral = true;
    if (Peek() == '-')
      ++pos_;
    if (AtEnd() || !IsDigit(Peek()))
      return Fail(JSONReader::JSON_SYNTAX_ERROR);
    // A leading zero must be the whole integer part: "0.5" and "-0" go on, "01" fails.
    if (Peek() == '0') {
      ++pos_;
      if (!AtEnd() && IsDigit(Peek()))
        return Fail(JSONReader::JSON_SYNTAX_ERROR);
    } else {
      while (!AtEnd() && IsDigit(Peek()))
        ++pos_;
    }
    if (!AtEnd() && Peek() == '.') {
      integral = false;
      ++pos_;
      if (AtEnd() || !IsDigit(Peek()))
        return Fail(JSONReader::JSON_SYNTAX_ERROR);
      while (!AtEnd() && IsDigit(Peek()))
        ++pos_;
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      integral = false;
      ++pos_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
        ++pos_;
      if (AtEnd() || !IsDigit(Peek()))
        return Fail(JSONReader::JSON_SYNTAX_ERROR);
      while (!AtEnd() && IsDigit(Peek()))
        ++pos_;
    }
    const char* first = input_.data() + start;
    const char* last = input_.data() + pos_;
    if (integral) {
      int value;
      // A value outside int, such as 2147483648, sets an error code here and falls through to the
      // double path.
      const auto result = std::from_chars(first, last, value);
      if (result.ec == std::errc() && result.ptr == last)
        return Value(value);
    }
    // strtod handles underflow to zero or a denormal; overflow is an error.
    const std::string text(first, last);
    // Works on the copy because strtod() needs a terminating NUL, which a string_view does not
    // promise.
    const double value = std::strtod(text.c_str(), nullptr);
    // "1e400" becomes infinity and is refused, with pos_ moved back so that the error points at
    // the number's first character.
    if (!std::isfinite(value)) {
      pos_ = start;
      return Fail(JSONReader::JSON_UNREPRESENTABLE_NUMBER);
    }
    return Value(value);
  }

  const std::string_view input_;
  const int options_;
  size_t pos_ = 0;
  int depth_ = 0;
  JSONReader::JsonParseError error_ = JSONReader::JSON_NO_ERROR;
  // Byte offset into input_, meaningful only once error_ is set.
  size_t error_pos_ = 0;
};

}  // namespace

JSONReader::ValueWithError::ValueWithError() = default;
JSONReader::ValueWithError::ValueWithError(ValueWithError&&) = default;
JSONReader::ValueWithError& JSONReader::ValueWithError::operator=(
    ValueWithError&&) = default;
JSONReader::ValueWithError::~ValueWithError() = default;

// static
std::optional<Value> JSONReader::Read(std::string_view json, int options) {
  // Run() returns a temporary, so the value is moved out of it and the error details are dropped.
  return Parser(json, options).Run().value;
}

// static
JSONReader::ValueWithError JSONReader::ReadAndReturnValueWithError(
    std::string_view json,
    int options) {
  return Parser(json, options).Run();
}

// static
std::string JSONReader::ErrorCodeToString(JsonParseError error_code) {
  switch (error_code) {
    case JSON_NO_ERROR:
      return std::string();
    case JSON_SYNTAX_ERROR:
      return "Syntax error.";
    case JSON_INVALID_ESCAPE:
      return "Invalid escape sequence.";
    case JSON_UNEXPECTED_TOKEN:
      return "Unexpected token.";
    case JSON_TRAILING_COMMA:
      return "Trailing comma not allowed.";
    case JSON_TOO_MUCH_NESTING:
      return "Too much nesting.";
    case JSON_UNEXPECTED_DATA_AFTER_ROOT:
      return "Unexpected data after root element.";
    case JSON_UNSUPPORTED_ENCODING:
      return "Unsupported encoding. JSON must be UTF-8.";
    case JSON_UNQUOTED_DICTIONARY_KEY:
      return "Dictionary keys must be quoted.";
    case JSON_UNREPRESENTABLE_NUMBER:
      return "Number cannot be represented.";
    // Marks the end of the enum and is no real error, so it shares the fallback text with values
    // outside the enum.
    case JSON_PARSE_ERROR_COUNT:
      break;
  }
  return "Unknown error.";
}

}  // namespace base
