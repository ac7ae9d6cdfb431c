// base::span: a view of a contiguous sequence (the standard one).
#ifndef BASE_CONTAINERS_SPAN_H_
#define BASE_CONTAINERS_SPAN_H_

#include <cstddef>
#include <span>

namespace base {

template <typename T, size_t Extent = std::dynamic_extent>
using span = std::span<T, Extent>;

}  // namespace base

#endif  // BASE_CONTAINERS_SPAN_H_
