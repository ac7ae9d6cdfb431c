/*
 * Formats printf-style text onto the end of a string. The variadic functions forward to
 * StringAppendV, which tries a stack buffer first and formats again into the string if the text is
 * longer.
 */
#include "base/strings/stringprintf.h"

#include <cstdio>

namespace base {

std::string StringPrintf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string result;
  StringAppendV(&result, format, ap);
  va_end(ap);
  return result;
}

void StringAppendF(std::string* dst, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  StringAppendV(dst, format, ap);
  va_end(ap);
}

void StringAppendV(std::string* dst, const char* format, va_list ap) {
  char stack_buffer[256];
  // vsnprintf uses up the list it is given, so each pass needs its own copy.
  va_list copy;
  va_copy(copy, ap);
  const int length =
      vsnprintf(stack_buffer, sizeof(stack_buffer), format, copy);
  va_end(copy);
  if (length < 0)
    return;
  // |length| leaves out the terminator: 255 characters fit, 256 do not.
  if (static_cast<size_t>(length) < sizeof(stack_buffer)) {
    dst->append(stack_buffer, static_cast<size_t>(length));
    return;
  }
  const size_t old_size = dst->size();
  dst->resize(old_size + static_cast<size_t>(length) + 1);
  va_copy(copy, ap);
  vsnprintf(dst->data() + old_size, static_cast<size_t>(length) + 1, format,
            copy);
  va_end(copy);
  dst->resize(old_size + static_cast<size_t>(length));
}

}  // namespace base
