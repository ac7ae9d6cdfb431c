// RFC 4122 UUIDs in their lower-case text form.
#ifndef BASE_UUID_H_
#define BASE_UUID_H_

#include <ostream>
#include <string>
#include <string_view>

namespace base {

class Uuid {
 public:
  // A random version 4 UUID from the system's random source.
  static Uuid GenerateRandomV4();
  // Accepts the "8-4-4-4-12" hex form in any case; invalid text gives an
  // invalid Uuid.
  static Uuid ParseCaseInsensitive(std::string_view input);
  // As above, accepting lower-case hex only.
  static Uuid ParseLowercase(std::string_view input);

  // An invalid Uuid.
  Uuid();

  bool is_valid() const { return !lowercase_.empty(); }
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", or empty when invalid.
  const std::string& AsLowercaseString() const { return lowercase_; }

  bool operator==(const Uuid& other) const = default;
  bool operator<(const Uuid& other) const {
    return lowercase_ < other.lowercase_;
  }

 private:
  std::string lowercase_;
};

std::ostream& operator<<(std::ostream& out, const Uuid& uuid);

}  // namespace base

#endif  // BASE_UUID_H_
