/*
 * Formats a source position as text, with a null function name left empty.
 */
#include "base/location.h"

namespace base {

std::string Location::ToString() const {
  if (!file_name_)
    return "pc:unknown";
  return std::string(function_name_ ? function_name_ : "") + "@" + file_name_ +
         ":" + std::to_string(line_);
}

}  // namespace base
