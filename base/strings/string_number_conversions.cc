/*
 * Turns numbers into text through one template over std::to_chars, so the result does not depend
 * on the locale.
 */
#include "base/strings/string_number_conversions.h"

#include <charconv>

namespace base {
namespace {

template <typename T>
std::string ToChars(T value) {
  // Room to spare: a 64-bit integer takes at most 20 characters, the shortest form of a double at
  // most 24.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminator; result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberToString(int value) {
  return ToChars(value);
}
std::string NumberToString(unsigned int value) {
  return ToChars(value);
}
std::string NumberToString(long value) {
  return ToChars(value);
}
std::string NumberToString(unsigned long value) {
  return ToChars(value);
}
std::string NumberToString(long long value) {
  return ToChars(value);
}
std::string NumberToString(unsigned long long value) {
  return ToChars(value);
}
std::string NumberToString(double value) {
  return ToChars(value);
}

}  // namespace base
