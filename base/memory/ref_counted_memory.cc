/*
 * Compares shared byte buffers by content; a null argument is never equal.
 */
#include "base/memory/ref_counted_memory.h"

namespace base {

bool RefCountedMemory::Equals(
    const scoped_refptr<RefCountedMemory>& other) const {
  return other && as_string_view() == other->as_string_view();
}

}  // namespace base
