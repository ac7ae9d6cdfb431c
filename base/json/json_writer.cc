#include "base/json/json_writer.h"

#include <cmath>

#include "base/json/string_escape.h"
#include "base/strings/string_number_conversions.h"

namespace base {
namespace {

constexpr char kIndent[] = "   ";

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
  void NewLine(size_t depth) {
    if (!pretty_)
      return;
    out_->push_back('\n');
    for (size_t i = 0; i < depth; ++i)
      out_->append(kIndent);
  }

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
        if (!std::isfinite(value))
          return false;
        const std::string text = NumberToString(value);
        out_->append(text);
        if (text.find_first_of(".eE") == std::string::npos)
          out_->append(".0");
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
      ok &= Build(value, depth + 1);
    }
    if (!first)
      NewLine(depth);
    out_->push_back('}');
    return ok;
  }

  bool Build(const Value::List& list, size_t depth) {
    bool ok = true;
    out_->push_back('[');
    bool first = true;
    for (const Value& value : list) {
      if (!first)
        out_->push_back(',');
      first = false;
      NewLine(depth + 1);
      ok &= Build(value, depth + 1);
    }
    if (!first)
      NewLine(depth);
    out_->push_back(']');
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
