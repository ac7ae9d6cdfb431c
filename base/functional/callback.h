// Type-erased callables. A OnceCallback runs at most once and may own
// move-only state; a RepeatingCallback is copyable and runs any number of
// times. Both are made with base::BindOnce / base::BindRepeating.
#ifndef BASE_FUNCTIONAL_CALLBACK_H_
#define BASE_FUNCTIONAL_CALLBACK_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "base/functional/callback_forward.h"
#include "base/logging.h"

namespace base {
namespace internal {

// Tag for the constructors used by the bind functions.
struct BindTag {};

template <typename R, typename... Args>
class OnceHolderBase {
 public:
  virtual ~OnceHolderBase() = default;
  virtual R Run(Args... args) = 0;
};

template <typename F, typename R, typename... Args>
class OnceHolder final : public OnceHolderBase<R, Args...> {
 public:
  explicit OnceHolder(F&& f) : f_(std::move(f)) {}
  R Run(Args... args) override {
    return std::move(f_)(std::forward<Args>(args)...);
  }

 private:
  F f_;
};

}  // namespace internal

template <typename R, typename... Args>
class OnceCallback<R(Args...)> {
 public:
  using RunType = R(Args...);

  constexpr OnceCallback() = default;
  constexpr OnceCallback(std::nullptr_t) {}  // NOLINT(runtime/explicit)
  OnceCallback(OnceCallback&&) noexcept = default;
  OnceCallback& operator=(OnceCallback&&) noexcept = default;
  OnceCallback(const OnceCallback&) = delete;
  OnceCallback& operator=(const OnceCallback&) = delete;

  // A repeating callback converts to a once callback of the same signature.
  OnceCallback(RepeatingCallback<R(Args...)> other)  // NOLINT
  {
    if (other) {
      *this = OnceCallback(
          internal::BindTag(), [cb = std::move(other)](Args... args) mutable {
            return std::move(cb).Run(std::forward<Args>(args)...);
          });
    }
  }

  template <typename F>
  OnceCallback(internal::BindTag, F&& f)
      : holder_(
            std::make_unique<internal::OnceHolder<std::decay_t<F>, R, Args...>>(
                std::forward<F>(f))) {}

  bool is_null() const { return !holder_; }
  explicit operator bool() const { return !is_null(); }
  void Reset() { holder_.reset(); }

  // Consumes the callback: it is null afterwards, and its state is freed once
  // the call returns.
  R Run(Args... args) && {
    CHECK(holder_) << "running a null callback";
    auto holder = std::move(holder_);
    return holder->Run(std::forward<Args>(args)...);
  }

 private:
  std::unique_ptr<internal::OnceHolderBase<R, Args...>> holder_;
};

template <typename R, typename... Args>
class RepeatingCallback<R(Args...)> {
 public:
  using RunType = R(Args...);

  constexpr RepeatingCallback() = default;
  constexpr RepeatingCallback(std::nullptr_t) {}  // NOLINT(runtime/explicit)

  template <typename F>
  RepeatingCallback(internal::BindTag, F&& f)
      : function_(
            std::make_shared<std::function<R(Args...)>>(std::forward<F>(f))) {}

  bool is_null() const { return !function_; }
  explicit operator bool() const { return !is_null(); }
  void Reset() { function_.reset(); }

  R Run(Args... args) const& {
    CHECK(function_) << "running a null callback";
    return (*function_)(std::forward<Args>(args)...);
  }
  R Run(Args... args) && {
    CHECK(function_) << "running a null callback";
    auto function = std::move(function_);
    return (*function)(std::forward<Args>(args)...);
  }

  // Copies compare equal; separately bound callbacks do not.
  bool operator==(const RepeatingCallback& other) const {
    return function_ == other.function_;
  }

 private:
  std::shared_ptr<std::function<R(Args...)>> function_;
};

}  // namespace base

#endif  // BASE_FUNCTIONAL_CALLBACK_H_
