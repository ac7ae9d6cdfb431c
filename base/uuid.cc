/*
 * Makes random UUIDs and checks UUID text. Both ways end in the same 36-character lower-case
 * string, so comparing two Uuid objects is a plain string comparison. Parsing starts from an empty
 * Uuid and fills it in only once the text has passed the check, so a failure shows as an empty
 * string.
 */
#include "base/uuid.h"

#include <errno.h>
#include <sys/random.h>

#include <cstdint>
#include <random>

#include "base/strings/string_util.h"

namespace base {
namespace {

// Retries after a signal and goes on after a short read. Other failures end the loop, and
// std::random_device then supplies just the bytes still missing.
void FillRandom(uint8_t* bytes, size_t size) {
  size_t filled = 0;
  while (filled < size) {
    const ssize_t n = getrandom(bytes + filled, size - filled, 0);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    filled += static_cast<size_t>(n);
  }
  if (filled == size)
    return;
  std::random_device device;
  for (; filled < size; ++filled)
    bytes[filled] = static_cast<uint8_t>(device());
}

bool IsHyphenPosition(size_t i) {
  return i == 8 || i == 13 || i == 18 || i == 23;
}

bool IsValidText(std::string_view input, bool lowercase_only) {
  if (input.size() != 36)
    return false;
  for (size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    if (IsHyphenPosition(i)) {
      if (c != '-')
        return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                 (!lowercase_only && c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}

}  // namespace

Uuid::Uuid() = default;

// static
Uuid Uuid::GenerateRandomV4() {
  uint8_t bytes[16];
  FillRandom(bytes, sizeof(bytes));
  // Keeps the low four bits, so 0xAB becomes 0x4B and the text has '4' at index 14.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4.
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // Variant 10xx.
  static constexpr char kHex[] = "0123456789abcdef";
  Uuid uuid;
  uuid.lowercase_.reserve(36);
  for (size_t i = 0; i < sizeof(bytes); ++i) {
    // Hyphens put before these bytes land at text indexes 8, 13, 18 and 23, where
    // IsHyphenPosition() expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10)
      uuid.lowercase_.push_back('-');
    uuid.lowercase_.push_back(kHex[bytes[i] >> 4]);
    uuid.lowercase_.push_back(kHex[bytes[i] & 0xF]);
  }
  return uuid;
}

// static
Uuid Uuid::ParseCaseInsensitive(std::string_view input) {
  Uuid uuid;
  if (IsValidText(input, /*lowercase_only=*/false))
    uuid.lowercase_ = ToLowerASCII(input);
  return uuid;
}

// static
Uuid Uuid::ParseLowercase(std::string_view input) {
  Uuid uuid;
  if (IsValidText(input, /*lowercase_only=*/true))
    uuid.lowercase_ = std::string(input);
  return uuid;
}

std::ostream& operator<<(std::ostream& out, const Uuid& uuid) {
  return out << uuid.AsLowercaseString();
}

}  // namespace base
