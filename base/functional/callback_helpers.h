#ifndef BASE_FUNCTIONAL_CALLBACK_HELPERS_H_
#define BASE_FUNCTIONAL_CALLBACK_HELPERS_H_

#include "base/functional/callback.h"

namespace base {
namespace internal {

class DoNothingCallbackTag {
 public:
  template <typename... Args>
  operator OnceCallback<void(Args...)>() const {  // NOLINT
    return OnceCallback<void(Args...)>(BindTag(), [](Args...) {});
  }
  template <typename... Args>
  operator RepeatingCallback<void(Args...)>() const {  // NOLINT
    return RepeatingCallback<void(Args...)>(BindTag(), [](Args...) {});
  }
};

}  // namespace internal

// Converts to a callback of any void signature that ignores its arguments.
inline internal::DoNothingCallbackTag DoNothing() {
  return {};
}

}  // namespace base

#endif  // BASE_FUNCTIONAL_CALLBACK_HELPERS_H_
