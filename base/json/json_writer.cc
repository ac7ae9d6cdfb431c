/*
 * Turns a tree of values into JSON text by recursive descent. Each public call makes a short-lived
 * Writer, which empties the output string and then appends to it depth first, with the container
 * overloads of Build calling back into the one for Value. Pretty and compact output take the same
 * path and differ only in the whitespace added. A double that JSON cannot express makes the result
 * false, but the walk still goes on to the end.
 */
#include "base/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "base/json/string_escape.h"
#include "base/strings/string_number_conversions.h"

namespace base {
namespace {

constexpr char kIndent[] = "   ";

// The shortest digits that read back to |value|, placed as in the ECMAScript
// number-to-string rule: positional notation from 1e-6 up to (not including)
// 1e21, otherwise "<d>[.<ddd>]e<sign><exponent>". Whole numbers get ".0" so
// they read back as doubles.
void AppendDouble(double value, std::string* out) {
  // The longest shortest-form double, such as "-1.7976931348623157e+308", has 24 characters, so
  // the conversion cannot run out of room.
  char buffer[32];
  const std::to_chars_result result = std::to_chars(
      buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  if (text.front() == '-') {
    out->push_back('-');
    text.remove_prefix(1);
  }
  // Scientific form has an 'e' for every finite value; the caller must keep NaN and infinity out.
  // For 123.456 the text is "1.23456e+02", giving digits "123456" and exponent 2.
  const size_t e = text.find('e');
  std::string digits(text.substr(0, e));
  std::erase(digits, '.');
  int exponent = 0;
  // from_chars accepts a leading '-' but not a '+', so a plus sign is skipped by hand.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1),
                  text.data() + text.size(), exponent);
  // The decimal point stands after the first |point| digits.
  const int point = exponent + 1;
  const int count = static_cast<int>(digits.size());
  // Whole number: 3e9 has one digit and point 10, so nine zeros follow. 1e20 has point 21 and
  // still fits here; 1e21 has point 22 and gets an exponent.
  if (point >= count && point <= 21) {
    out->append(digits);
    out->append(static_cast<size_t>(point - count), '0');
    out->append(".0");
  } else if (point > 0 && point <= 21) {
    out->append(digits, 0, static_cast<size_t>(point));
    out->push_back('.');
    out->append(digits, static_cast<size_t>(point));
  } else if (point > -6 && point <= 0) {
    // 0.0000015 has digits "15" and point -5, so five zeros go between "0." and the digits.
    out->append("0.");
    out->append(static_cast<size_t>(-point), '0');
    out->append(digits);
  } else {
    out->push_back(digits.front());
    if (count > 1) {
      out->push_back('.');
      out->append(digits, 1);
    }
    out->append(point > 0 ? "e+" : "e-");
    out->append(NumberToString(std::abs(point - 1)));
  }
}

// Carries the formatting choice and the borrowed output string through the recursion of one call.
class Writer {
 public:
  Writer(int options, std::string* out)
      : pretty_(options & JSONWriter::OPTIONS_PRETTY_PRINT), out_(out) {
    out_->clear();
  }

  template <typename Node>
  bool WriteRoot(const Node& node) {
    const bool ok = Build(node, 0);
    if (pretty_)
      out_->push_back('\n');
    return ok;
  }

 private:
  // Does nothing in compact form, so Build can call it unconditionally.
  void NewLine(size_t depth) {
    if (!pretty_)
      return;
    out_->push_back('\n');
    for (size_t i = 0; i < depth; ++i)
      out_->append(kIndent);
  }

  // The depth counts the dicts around the node; it sets the indent of any dict found here.
  bool Build(const Value& node, size_t depth) {
    switch (node.type()) {
      case Value::Type::NONE:
        out_->append("null");
        return true;
      case Value::Type::BOOLEAN:
        out_->append(node.GetBool() ? "true" : "false");
        return true;
      case Value::Type::INTEGER:
        out_->append(NumberToString(node.GetInt()));
        return true;
      case Value::Type::DOUBLE: {
        const double value = node.GetDouble();
        // Nothing is appended for the value, and AppendDouble relies on this check.
        if (!std::isfinite(value))
          return false;
        AppendDouble(value, out_);
        return true;
      }
      case Value::Type::STRING:
        EscapeJSONString(node.GetString(), /*put_in_quotes=*/true, out_);
        return true;
      case Value::Type::DICT:
        return Build(node.GetDict(), depth);
      case Value::Type::LIST:
        return Build(node.GetList(), depth);
    }
    return false;
  }

  bool Build(const Value::Dict& dict, size_t depth) {
    bool ok = true;
    out_->push_back('{');
    bool first = true;
    for (const auto [key, value] : dict) {
      if (!first)
        out_->push_back(',');
      first = false;
      NewLine(depth + 1);
      EscapeJSONString(key, /*put_in_quotes=*/true, out_);
      out_->append(pretty_ ? ": " : ":");
      // &= does not short-circuit, so later members are still written after a failure.
      ok &= Build(value, depth + 1);
    }
    // Pretty: an empty dict too closes on a line of its own.
    NewLine(depth);
    out_->push_back('}');
    return ok;
  }

  // Pretty: on one line, "[ a, b ]", "[  ]" when empty; a dict inside is
  // indented from the list's line.
  bool Build(const Value::List& list, size_t depth) {
    bool ok = true;
    out_->append(pretty_ ? "[ " : "[");
    bool first = true;
    for (const Value& value : list) {
      if (!first)
        out_->append(pretty_ ? ", " : ",");
      first = false;
      // The depth is passed on unchanged because a list adds no indent. In {"l":[{"a":1}]} the
      // list and the inner dict both have depth 1, so "a" is indented by six spaces and the inner
      // "}" by three.
      ok &= Build(value, depth);
    }
    out_->append(pretty_ ? " ]" : "]");
    return ok;
  }

  const bool pretty_;
  std::string* const out_;
};

}  // namespace

// static
bool JSONWriter::Write(const Value& node, std::string* json) {
  return WriteWithOptions(node, 0, json);
}

// static
bool JSONWriter::WriteWithOptions(const Value& node,
                                  int options,
                                  std::string* json) {
  return Writer(options, json).WriteRoot(node);
}

// static
bool JSONWriter::WriteWithOptions(const Value::Dict& node,
                                  int options,
                                  std::string* json) {
  return Writer(options, json).WriteRoot(node);
}

// static
bool JSONWriter::WriteWithOptions(const Value::List& node,
                                  int options,
                                  std::string* json) {
  return Writer(options, json).WriteRoot(node);
}

}  // namespace base
