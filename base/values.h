// A JSON-shaped value: none, bool, int, double, string, dictionary or list.
#ifndef BASE_VALUES_H_
#define BASE_VALUES_H_

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

class Value {
 public:
  enum class Type { NONE = 0, BOOLEAN, INTEGER, DOUBLE, STRING, DICT, LIST };

  class Dict;
  class List;

  // Keys are kept in ascending byte order.
  class Dict {
   private:
    using Storage = std::map<std::string, Value, std::less<>>;

    // Yields pairs of references, so `for (auto [key, value] : dict)` works.
    template <typename MapIterator, typename ValueRef>
    class Iterator {
     public:
      using value_type = std::pair<const std::string&, ValueRef>;
      using reference = value_type;
      using difference_type = std::ptrdiff_t;
      using iterator_category = std::bidirectional_iterator_tag;

      struct Arrow {
        value_type pair;
        const value_type* operator->() const { return &pair; }
      };

      Iterator() = default;
      explicit Iterator(MapIterator it) : it_(it) {}
      template <typename OtherMapIterator, typename OtherRef>
      Iterator(const Iterator<OtherMapIterator, OtherRef>& other)
          : it_(other.it_) {}

      reference operator*() const { return {it_->first, it_->second}; }
      Arrow operator->() const { return Arrow{**this}; }
      Iterator& operator++() {
        ++it_;
        return *this;
      }
      Iterator operator++(int) { return Iterator(it_++); }
      Iterator& operator--() {
        --it_;
        return *this;
      }
      Iterator operator--(int) { return Iterator(it_--); }
      template <typename OtherMapIterator, typename OtherRef>
      bool operator==(const Iterator<OtherMapIterator, OtherRef>& other) const {
        return it_ == other.it_;
      }

     private:
      friend class Dict;
      template <typename, typename>
      friend class Iterator;
      MapIterator it_{};
    };

   public:
    using iterator = Iterator<Storage::iterator, Value&>;
    using const_iterator = Iterator<Storage::const_iterator, const Value&>;

    Dict();
    Dict(Dict&&) noexcept;
    Dict& operator=(Dict&&) noexcept;
    Dict(const Dict&) = delete;
    Dict& operator=(const Dict&) = delete;
    ~Dict();

    Dict Clone() const;

    bool empty() const { return storage_.empty(); }
    size_t size() const { return storage_.size(); }
    void clear() { storage_.clear(); }
    bool contains(std::string_view key) const;

    iterator begin() { return iterator(storage_.begin()); }
    iterator end() { return iterator(storage_.end()); }
    const_iterator begin() const { return const_iterator(storage_.begin()); }
    const_iterator end() const { return const_iterator(storage_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    // Removes the entry at |pos| and returns the one after it.
    iterator erase(const_iterator pos);

    // Lookups return null (or nullopt) when the key is missing or holds a
    // value of another type. FindDouble also accepts an integer.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    std::optional<bool> FindBool(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<double> FindDouble(std::string_view key) const;
    const std::string* FindString(std::string_view key) const;
    std::string* FindString(std::string_view key);
    const Dict* FindDict(std::string_view key) const;
    Dict* FindDict(std::string_view key);
    const List* FindList(std::string_view key) const;
    List* FindList(std::string_view key);

    // Sets |key|, replacing any value it held. Returns the stored value.
    Value* Set(std::string_view key, Value&& value);
    Value* Set(std::string_view key, bool value);
    Value* Set(std::string_view key, int value);
    Value* Set(std::string_view key, double value);
    Value* Set(std::string_view key, std::string_view value);
    Value* Set(std::string_view key, std::u16string_view value);
    Value* Set(std::string_view key, const char* value);
    Value* Set(std::string_view key, const char16_t* value);
    Value* Set(std::string_view key, std::string&& value);
    Value* Set(std::string_view key, Dict&& value);
    Value* Set(std::string_view key, List&& value);
    // Keeps pointers from turning into bool.
    Value* Set(std::string_view key, const void* value) = delete;

    // Returns whether |key| was present.
    bool Remove(std::string_view key);
    // Removes |key| and returns its value.
    std::optional<Value> Extract(std::string_view key);

    // Paths are keys joined by ".", each step but the last naming a dict.
    const Value* FindByDottedPath(std::string_view path) const;
    Value* FindByDottedPath(std::string_view path);
    // Creates the dicts along the path, replacing non-dict values on it.
    // Returns null for a path with an empty component.
    Value* SetByDottedPath(std::string_view path, Value&& value);
    // Also removes dicts along the path that become empty.
    bool RemoveByDottedPath(std::string_view path);

    bool operator==(const Dict& other) const;

    // The pretty-printed JSON form.
    std::string DebugString() const;

   private:
    Storage storage_;
  };

  class List {
   private:
    using Storage = std::vector<Value>;

   public:
    using iterator = Storage::iterator;
    using const_iterator = Storage::const_iterator;
    using value_type = Value;

    List();
    List(List&&) noexcept;
    List& operator=(List&&) noexcept;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List();

    List Clone() const;

    bool empty() const { return storage_.empty(); }
    size_t size() const { return storage_.size(); }
    void clear() { storage_.clear(); }
    void reserve(size_t capacity) { storage_.reserve(capacity); }

    iterator begin() { return storage_.begin(); }
    iterator end() { return storage_.end(); }
    const_iterator begin() const { return storage_.begin(); }
    const_iterator end() const { return storage_.end(); }
    const_iterator cbegin() const { return storage_.cbegin(); }
    const_iterator cend() const { return storage_.cend(); }

    // Index and front/back CHECK that the element exists.
    const Value& operator[](size_t index) const;
    Value& operator[](size_t index);
    const Value& front() const;
    Value& front();
    const Value& back() const;
    Value& back();

    void Append(Value&& value);
    void Append(bool value);
    void Append(int value);
    void Append(double value);
    void Append(std::string_view value);
    void Append(std::u16string_view value);
    void Append(const char* value);
    void Append(const char16_t* value);
    void Append(std::string&& value);
    void Append(Dict&& value);
    void Append(List&& value);
    void Append(const void* value) = delete;

    iterator erase(const_iterator pos);
    iterator erase(const_iterator first, const_iterator last);

    bool operator==(const List& other) const;

    // The pretty-printed JSON form.
    std::string DebugString() const;

   private:
    Storage storage_;
  };

  Value();
  explicit Value(Type type);
  explicit Value(bool value);
  explicit Value(int value);
  explicit Value(double value);
  explicit Value(const char* value);
  explicit Value(std::string_view value);
  explicit Value(std::string&& value);
  explicit Value(std::u16string_view value);
  explicit Value(const char16_t* value);
  explicit Value(Dict&& value);
  explicit Value(List&& value);
  // Keeps pointers from turning into bool.
  explicit Value(const void* value) = delete;

  Value(Value&&) noexcept;
  Value& operator=(Value&&) noexcept;
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
  ~Value();

  Value Clone() const;

  Type type() const { return static_cast<Type>(data_.index()); }
  bool is_none() const { return type() == Type::NONE; }
  bool is_bool() const { return type() == Type::BOOLEAN; }
  bool is_int() const { return type() == Type::INTEGER; }
  bool is_double() const { return type() == Type::DOUBLE; }
  bool is_string() const { return type() == Type::STRING; }
  bool is_dict() const { return type() == Type::DICT; }
  bool is_list() const { return type() == Type::LIST; }

  // Null or nullopt when the type differs; GetIfDouble accepts an integer.
  std::optional<bool> GetIfBool() const;
  std::optional<int> GetIfInt() const;
  std::optional<double> GetIfDouble() const;
  const std::string* GetIfString() const;
  std::string* GetIfString();
  const Dict* GetIfDict() const;
  Dict* GetIfDict();
  const List* GetIfList() const;
  List* GetIfList();

  // These CHECK the type; GetDouble accepts an integer.
  bool GetBool() const;
  int GetInt() const;
  double GetDouble() const;
  const std::string& GetString() const;
  std::string& GetString();
  const Dict& GetDict() const;
  Dict& GetDict();
  const List& GetList() const;
  List& GetList();

  // Moves the contents out; CHECK the type.
  std::string TakeString() &&;
  Dict TakeDict() &&;
  List TakeList() &&;

  // Values of different types are unequal, also int 1 and double 1.0.
  bool operator==(const Value& other) const;

  // The pretty-printed JSON form.
  std::string DebugString() const;

  static const char* GetTypeName(Type type);

 private:
  std::variant<std::monostate, bool, int, double, std::string, Dict, List>
      data_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Value::Dict& dict);
std::ostream& operator<<(std::ostream& out, const Value::List& list);
std::ostream& operator<<(std::ostream& out, Value::Type type);

}  // namespace base

#endif  // BASE_VALUES_H_
