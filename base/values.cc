/*
 * Implements a tree of JSON-like data: a Value holds one typed alternative in |data_|, and its
 * Dict and List alternatives hold further Values. Typed lookups in a Dict go through Find() and
 * then the matching GetIf method, so a missing key and a wrong type look the same to the caller,
 * while the plain Get methods CHECK the type. Typed setters wrap their argument in a Value and end
 * in the one Set() that touches the storage. Clone() copies a whole subtree; the overloads taking
 * && move contents in instead. Dotted paths walk nested Dicts one key at a time.
 */
#include "base/values.h"

#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"

namespace base {
namespace {

// A template so that Value, Dict and List can share it; their DebugString() methods and stream
// operators all end here.
template <typename Node>
std::string PrettyJSON(const Node& node) {
  std::string json;
  JSONWriter::WriteWithOptions(node, JSONWriter::OPTIONS_PRETTY_PRINT, &json);
  return json;
}

// Splits off the part of |path| before the first '.'.
std::string_view NextPathComponent(std::string_view* path) {
  // "a.b.c" gives "a" and leaves "b.c". Without a dot the whole text is the component and |path|
  // becomes empty, which the callers read as "this was the last key".
  const size_t dot = path->find('.');
  std::string_view first = path->substr(0, dot);
  *path = dot == std::string_view::npos ? std::string_view()
                                        : path->substr(dot + 1);
  return first;
}

}  // namespace

// Value::Dict ----------------------------------------------------------------

Value::Dict::Dict() = default;
Value::Dict::Dict(Dict&&) noexcept = default;
Value::Dict& Value::Dict::operator=(Dict&&) noexcept = default;
Value::Dict::~Dict() = default;

Value::Dict Value::Dict::Clone() const {
  Dict copy;
  // The source is walked in its storage order, so each key belongs at the end of the copy and the
  // hint spares a search.
  for (const auto& [key, value] : storage_)
    copy.storage_.emplace_hint(copy.storage_.end(), key, value.Clone());
  return copy;
}

bool Value::Dict::contains(std::string_view key) const {
  return storage_.find(key) != storage_.end();
}

// Unwraps the Dict iterator to the storage's own and wraps the result, which stands after the
// erased entry, so a loop can erase and go on from there.
Value::Dict::iterator Value::Dict::erase(const_iterator pos) {
  return iterator(storage_.erase(pos.it_));
}

const Value* Value::Dict::Find(std::string_view key) const {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : &it->second;
}

Value* Value::Dict::Find(std::string_view key) {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : &it->second;
}

std::optional<bool> Value::Dict::FindBool(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfBool() : std::nullopt;
}

std::optional<int> Value::Dict::FindInt(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfInt() : std::nullopt;
}

// Also finds integers, since GetIfDouble() widens them: a stored 3 is found as 3.0, whereas
// FindInt() does not find a stored 3.0.
std::optional<double> Value::Dict::FindDouble(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfDouble() : std::nullopt;
}

const std::string* Value::Dict::FindString(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfString() : nullptr;
}

std::string* Value::Dict::FindString(std::string_view key) {
  Value* value = Find(key);
  return value ? value->GetIfString() : nullptr;
}

const Value::Dict* Value::Dict::FindDict(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfDict() : nullptr;
}

Value::Dict* Value::Dict::FindDict(std::string_view key) {
  Value* value = Find(key);
  return value ? value->GetIfDict() : nullptr;
}

const Value::List* Value::Dict::FindList(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfList() : nullptr;
}

Value::List* Value::Dict::FindList(std::string_view key) {
  Value* value = Find(key);
  return value ? value->GetIfList() : nullptr;
}

// Overwrites an existing entry in place, so a Value pointer from an earlier Find() still points to
// the entry, but pointers to its old contents, such as one from FindDict(), must not be used
// afterwards. The key text is copied only when a new entry is added. Returns the stored Value,
// never null.
Value* Value::Dict::Set(std::string_view key, Value&& value) {
  auto it = storage_.find(key);
  if (it != storage_.end()) {
    it->second = std::move(value);
    return &it->second;
  }
  return &storage_.emplace(std::string(key), std::move(value)).first->second;
}

Value* Value::Dict::Set(std::string_view key, bool value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, int value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, double value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::string_view value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::u16string_view value) {
  return Set(key, Value(value));
}
// Without this overload a string literal would pick the bool one, because the built-in
// pointer-to-bool conversion ranks above the conversion to std::string_view.
Value* Value::Dict::Set(std::string_view key, const char* value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, const char16_t* value) {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::string&& value) {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, Dict&& value) {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, List&& value) {
  return Set(key, Value(std::move(value)));
}

bool Value::Dict::Remove(std::string_view key) {
  auto it = storage_.find(key);
  if (it == storage_.end())
    return false;
  storage_.erase(it);
  return true;
}

// Hands the value to the caller and drops the entry. A stored null comes back as a Value of type
// NONE, unlike a missing key, which gives std::nullopt.
std::optional<Value> Value::Dict::Extract(std::string_view key) {
  auto it = storage_.find(key);
  if (it == storage_.end())
    return std::nullopt;
  // Must come before the erase, which destroys the stored Value and makes |it| invalid.
  Value value = std::move(it->second);
  storage_.erase(it);
  return value;
}

// Descends one Dict per component. With {"a":{"b":1}}, "a.b" gives the 1 and "a" the inner Dict;
// "a.b.c" gives null, because the 1 is not a Dict. Keys that themselves contain a dot cannot be
// reached this way.
const Value* Value::Dict::FindByDottedPath(std::string_view path) const {
  const Dict* dict = this;
  while (true) {
    std::string_view key = NextPathComponent(&path);
    const Value* value = dict->Find(key);
    if (!value || path.empty())
      return value;
    dict = value->GetIfDict();
    if (!dict)
      return nullptr;
  }
}

Value* Value::Dict::FindByDottedPath(std::string_view path) {
  // std::as_const selects the const overload; without it this method would call itself forever.
  // Casting const away is allowed because |this| is not const here.
  return const_cast<Value*>(std::as_const(*this).FindByDottedPath(path));
}

// Creates missing Dicts on the way and replaces values that are in the way: setting "a.b" to 1 in
// {"a":5} gives {"a":{"b":1}}, and the 5 is lost.
Value* Value::Dict::SetByDottedPath(std::string_view path, Value&& value) {
  // Refuses paths with an empty component before anything is changed or |value| is moved from. The
  // loop relies on this: after the "a" of "a." the rest would be empty and "a" would pass for the
  // last key.
  if (path.empty() || path.front() == '.' || path.back() == '.' ||
      path.find("..") != std::string_view::npos) {
    return nullptr;
  }
  Dict* dict = this;
  while (true) {
    std::string_view key = NextPathComponent(&path);
    if (path.empty())
      return dict->Set(key, std::move(value));
    Value* child = dict->Find(key);
    // Set() returns the new entry, so |child| is a Dict on both ways and GetDict() below passes
    // its CHECK.
    if (!child || !child->is_dict())
      child = dict->Set(key, Dict());
    dict = &child->GetDict();
  }
}

// Recurses to the last key, then removes Dicts left empty on the way back up. Removing "a.b" from
// {"a":{"b":1}} leaves {}, but from {"a":{"b":1,"c":2}} it leaves {"a":{"c":2}}. If the path is
// not found, nothing changes at any level.
bool Value::Dict::RemoveByDottedPath(std::string_view path) {
  const size_t dot = path.find('.');
  if (dot == std::string_view::npos)
    return Remove(path);
  const std::string_view key = path.substr(0, dot);
  Dict* child = FindDict(key);
  if (!child || !child->RemoveByDottedPath(path.substr(dot + 1)))
    return false;
  // |key| is a view into |path|, not into the entry, so it outlives the removal; |child| does not
  // and must not be used after it.
  if (child->empty())
    Remove(key);
  return true;
}

bool Value::Dict::operator==(const Dict& other) const {
  return storage_ == other.storage_;
}

std::string Value::Dict::DebugString() const {
  return PrettyJSON(*this);
}

// Value::List ----------------------------------------------------------------

Value::List::List() = default;
Value::List::List(List&&) noexcept = default;
Value::List& Value::List::operator=(List&&) noexcept = default;
Value::List::~List() = default;

Value::List Value::List::Clone() const {
  List copy;
  copy.storage_.reserve(storage_.size());
  for (const Value& value : storage_)
    copy.storage_.push_back(value.Clone());
  return copy;
}

const Value& Value::List::operator[](size_t index) const {
  // The index must be below the size, so on an empty list every index fails.
  CHECK(index < storage_.size());
  return storage_[index];
}

Value& Value::List::operator[](size_t index) {
  CHECK(index < storage_.size());
  return storage_[index];
}

const Value& Value::List::front() const {
  CHECK(!storage_.empty());
  return storage_.front();
}

Value& Value::List::front() {
  CHECK(!storage_.empty());
  return storage_.front();
}

const Value& Value::List::back() const {
  CHECK(!storage_.empty());
  return storage_.back();
}

Value& Value::List::back() {
  CHECK(!storage_.empty());
  return storage_.back();
}

// Appending can move the elements to new memory, so references obtained earlier from operator[],
// front() or back() must not be kept across it.
void Value::List::Append(Value&& value) {
  storage_.push_back(std::move(value));
}
void Value::List::Append(bool value) {
  storage_.emplace_back(value);
}
void Value::List::Append(int value) {
  storage_.emplace_back(value);
}
void Value::List::Append(double value) {
  storage_.emplace_back(value);
}
void Value::List::Append(std::string_view value) {
  storage_.emplace_back(value);
}
void Value::List::Append(std::u16string_view value) {
  storage_.emplace_back(value);
}
// Keeps string literals away from the bool overload, as in Dict::Set().
void Value::List::Append(const char* value) {
  storage_.emplace_back(value);
}
void Value::List::Append(const char16_t* value) {
  storage_.emplace_back(value);
}
void Value::List::Append(std::string&& value) {
  storage_.emplace_back(std::move(value));
}
void Value::List::Append(Dict&& value) {
  storage_.emplace_back(std::move(value));
}
void Value::List::Append(List&& value) {
  storage_.emplace_back(std::move(value));
}

Value::List::iterator Value::List::erase(const_iterator pos) {
  return storage_.erase(pos);
}

// Removes the half-open range: |last| itself stays, and equal iterators remove nothing.
Value::List::iterator Value::List::erase(const_iterator first,
                                         const_iterator last) {
  return storage_.erase(first, last);
}

// Compares element by element in order, so [1,2] and [2,1] differ.
bool Value::List::operator==(const List& other) const {
  return storage_ == other.storage_;
}

std::string Value::List::DebugString() const {
  return PrettyJSON(*this);
}

// Value ----------------------------------------------------------------------

Value::Value() = default;

// Gives the zero or empty value of |type|. The type of each assigned expression picks the
// alternative: 0 is an int and 0.0 a double, so the two are not interchangeable here.
Value::Value(Type type) {
  switch (type) {
    case Type::NONE:
      break;
    case Type::BOOLEAN:
      data_ = false;
      break;
    case Type::INTEGER:
      data_ = 0;
      break;
    case Type::DOUBLE:
      data_ = 0.0;
      break;
    case Type::STRING:
      data_ = std::string();
      break;
    case Type::DICT:
      data_ = Dict();
      break;
    case Type::LIST:
      data_ = List();
      break;
  }
}

Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(value) {}
Value::Value(double value) : data_(value) {}
// |value| must be a non-null, null-terminated string, as std::string requires.
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(std::string_view value) : data_(std::string(value)) {}
Value::Value(std::string&& value) : data_(std::move(value)) {}
// UTF-16 input is converted at once, so string Values hold one encoding and GetString() returns
// UTF-8 whichever constructor was used.
Value::Value(std::u16string_view value) : data_(UTF16ToUTF8(value)) {}
Value::Value(const char16_t* value) : Value(std::u16string_view(value)) {}
Value::Value(Dict&& value) : data_(std::move(value)) {}
Value::Value(List&& value) : data_(std::move(value)) {}

// A moved-from Value keeps its type: a string Value is still a string, with unspecified text.
// Assign to it before relying on its contents.
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Clone() const {
  switch (type()) {
    case Type::NONE:
      return Value();
    case Type::BOOLEAN:
      return Value(std::get<bool>(data_));
    case Type::INTEGER:
      return Value(std::get<int>(data_));
    case Type::DOUBLE:
      return Value(std::get<double>(data_));
    case Type::STRING:
      // The const string cannot bind to the && constructor, so it goes through std::string_view
      // and is copied.
      return Value(std::get<std::string>(data_));
    case Type::DICT:
      // Recurses through Dict::Clone() or List::Clone(), which call back here for each child, so
      // the copy shares no nodes with the source.
      return Value(std::get<Dict>(data_).Clone());
    case Type::LIST:
      return Value(std::get<List>(data_).Clone());
  }
  // Reached only if type() is none of the cases above.
  return Value();
}

std::optional<bool> Value::GetIfBool() const {
  return is_bool() ? std::optional<bool>(std::get<bool>(data_)) : std::nullopt;
}

std::optional<int> Value::GetIfInt() const {
  return is_int() ? std::optional<int>(std::get<int>(data_)) : std::nullopt;
}

// The one getter that converts: an integer 3 gives 3.0. The other way round, GetIfInt() gives
// std::nullopt for a double, even a whole one.
std::optional<double> Value::GetIfDouble() const {
  if (is_int())
    return std::get<int>(data_);
  if (is_double())
    return std::get<double>(data_);
  return std::nullopt;
}

// std::get_if gives null for another type, and the pointer refers to the text inside this Value,
// so it lasts no longer than that text.
const std::string* Value::GetIfString() const {
  return std::get_if<std::string>(&data_);
}
std::string* Value::GetIfString() {
  return std::get_if<std::string>(&data_);
}
const Value::Dict* Value::GetIfDict() const {
  return std::get_if<Dict>(&data_);
}
Value::Dict* Value::GetIfDict() {
  return std::get_if<Dict>(&data_);
}
const Value::List* Value::GetIfList() const {
  return std::get_if<List>(&data_);
}
Value::List* Value::GetIfList() {
  return std::get_if<List>(&data_);
}

bool Value::GetBool() const {
  CHECK(is_bool()) << GetTypeName(type());
  return std::get<bool>(data_);
}

int Value::GetInt() const {
  CHECK(is_int()) << GetTypeName(type());
  return std::get<int>(data_);
}

double Value::GetDouble() const {
  // Admits the same two types that GetIfDouble() handles, so the optional dereferenced below is
  // never empty.
  CHECK(is_int() || is_double()) << GetTypeName(type());
  return *GetIfDouble();
}

const std::string& Value::GetString() const {
  CHECK(is_string()) << GetTypeName(type());
  return std::get<std::string>(data_);
}

std::string& Value::GetString() {
  CHECK(is_string()) << GetTypeName(type());
  return std::get<std::string>(data_);
}

const Value::Dict& Value::GetDict() const {
  CHECK(is_dict()) << GetTypeName(type());
  return std::get<Dict>(data_);
}

Value::Dict& Value::GetDict() {
  CHECK(is_dict()) << GetTypeName(type());
  return std::get<Dict>(data_);
}

const Value::List& Value::GetList() const {
  CHECK(is_list()) << GetTypeName(type());
  return std::get<List>(data_);
}

Value::List& Value::GetList() {
  CHECK(is_list()) << GetTypeName(type());
  return std::get<List>(data_);
}

// Callable only on an rvalue, as in std::move(value).TakeString(). GetString() checks the type and
// returns a reference, so std::move is needed to move the text out rather than copy it.
std::string Value::TakeString() && {
  return std::move(GetString());
}

Value::Dict Value::TakeDict() && {
  return std::move(GetDict());
}

Value::List Value::TakeList() && {
  return std::move(GetList());
}

// Compares the type first, then the contents: integer 1 and double 1.0 are unequal, although
// GetDouble() returns 1.0 for both.
bool Value::operator==(const Value& other) const {
  return data_ == other.data_;
}

std::string Value::DebugString() const {
  return PrettyJSON(*this);
}

// static
const char* Value::GetTypeName(Type type) {
  switch (type) {
    case Type::NONE:
      return "null";
    case Type::BOOLEAN:
      return "boolean";
    case Type::INTEGER:
      return "integer";
    case Type::DOUBLE:
      return "double";
    case Type::STRING:
      return "string";
    case Type::DICT:
      return "dictionary";
    case Type::LIST:
      return "list";
  }
  return "unknown";
}

// Prints the same indented JSON as DebugString(), so output for nested data runs over several
// lines.
std::ostream& operator<<(std::ostream& out, const Value& value) {
  return out << value.DebugString();
}

std::ostream& operator<<(std::ostream& out, const Value::Dict& dict) {
  return out << dict.DebugString();
}

std::ostream& operator<<(std::ostream& out, const Value::List& list) {
  return out << list.DebugString();
}

std::ostream& operator<<(std::ostream& out, Value::Type type) {
  return out << Value::GetTypeName(type);
}

}  // namespace base
