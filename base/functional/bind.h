// base::BindOnce / base::BindRepeating: bind leading arguments of a free
// function, a member function (receiver first, usually base::Unretained) or a
// lambda; the remaining arguments are given to Run().
//
// Bound arguments are stored by value (decayed). A OnceCallback passes them
// on as rvalues, so move-only values may be bound; a RepeatingCallback passes
// them as lvalues.
#ifndef BASE_FUNCTIONAL_BIND_H_
#define BASE_FUNCTIONAL_BIND_H_

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/functional/callback.h"

namespace base {

namespace internal {

// Marks a receiver whose lifetime the caller guarantees.
template <typename T>
class UnretainedWrapper {
 public:
  explicit UnretainedWrapper(T* ptr) : ptr_(ptr) {}
  T* get() const { return ptr_; }

 private:
  T* ptr_;
};

template <typename T>
inline constexpr bool kIsUnretained = false;
template <typename T>
inline constexpr bool kIsUnretained<UnretainedWrapper<T>> = true;

template <typename T>
decltype(auto) Unwrap(T&& value) {
  if constexpr (kIsUnretained<std::decay_t<T>>)
    return value.get();
  else
    return std::forward<T>(value);
}

// FunctorTraits<F>::RunType is the signature with every parameter, the
// receiver of a member function first.
template <typename F, typename = void>
struct FunctorTraits;

template <typename R, typename... Args>
struct FunctorTraits<R (*)(Args...)> {
  using RunType = R(Args...);
};
template <typename R, typename... Args>
struct FunctorTraits<R(Args...)> {
  using RunType = R(Args...);
};
template <typename R, typename C, typename... Args>
struct FunctorTraits<R (C::*)(Args...)> {
  using RunType = R(C*, Args...);
};
template <typename R, typename C, typename... Args>
struct FunctorTraits<R (C::*)(Args...) const> {
  using RunType = R(const C*, Args...);
};
template <typename Sig>
struct FunctorTraits<OnceCallback<Sig>> {
  using RunType = Sig;
};
template <typename Sig>
struct FunctorTraits<RepeatingCallback<Sig>> {
  using RunType = Sig;
};

template <typename M>
struct LambdaRunType;
template <typename R, typename C, typename... Args>
struct LambdaRunType<R (C::*)(Args...)> {
  using Type = R(Args...);
};
template <typename R, typename C, typename... Args>
struct LambdaRunType<R (C::*)(Args...) const> {
  using Type = R(Args...);
};

// Lambdas and other objects with one non-template operator().
template <typename F>
struct FunctorTraits<F, std::void_t<decltype(&F::operator())>> {
  using RunType = typename LambdaRunType<decltype(&F::operator())>::Type;
};

// DropLeading<N, R(A...)>::Type is R with the first N parameters removed.
template <size_t N, typename Sig>
struct DropLeading;
template <typename R, typename... Args>
struct DropLeading<0, R(Args...)> {
  using Type = R(Args...);
};
template <size_t N, typename R, typename First, typename... Rest>
requires(N > 0) struct DropLeading<N, R(First, Rest...)> {
  using Type = typename DropLeading<N - 1, R(Rest...)>::Type;
};

template <typename F>
inline constexpr bool kIsCallback = false;
template <typename Sig>
inline constexpr bool kIsCallback<OnceCallback<Sig>> = true;
template <typename Sig>
inline constexpr bool kIsCallback<RepeatingCallback<Sig>> = true;

template <typename F, typename... Args>
decltype(auto) InvokeFunctor(F&& functor, Args&&... args) {
  if constexpr (kIsCallback<std::decay_t<F>>)
    return std::forward<F>(functor).Run(std::forward<Args>(args)...);
  else
    return std::invoke(std::forward<F>(functor), std::forward<Args>(args)...);
}

template <typename F, typename... Bound>
using BoundRunType = typename DropLeading<
    sizeof...(Bound),
    typename FunctorTraits<std::decay_t<F>>::RunType>::Type;

template <typename Sig>
struct Binder;

template <typename R, typename... Unbound>
struct Binder<R(Unbound...)> {
  template <typename F, typename... Bound>
  static OnceCallback<R(Unbound...)> Once(F&& functor, Bound&&... bound) {
    return OnceCallback<R(Unbound...)>(
        BindTag(),
        [functor = std::forward<F>(functor),
         bound = std::tuple<std::decay_t<Bound>...>(
             std::forward<Bound>(bound)...)](Unbound... unbound) mutable -> R {
          return std::apply(
              [&](auto&... args) -> R {
                return InvokeFunctor(std::move(functor),
                                     Unwrap(std::move(args))...,
                                     std::forward<Unbound>(unbound)...);
              },
              bound);
        });
  }

  template <typename F, typename... Bound>
  static RepeatingCallback<R(Unbound...)> Repeating(F&& functor,
                                                    Bound&&... bound) {
    return RepeatingCallback<R(Unbound...)>(
        BindTag(),
        [functor = std::forward<F>(functor),
         bound = std::tuple<std::decay_t<Bound>...>(
             std::forward<Bound>(bound)...)](Unbound... unbound) mutable -> R {
          return std::apply(
              [&](auto&... args) -> R {
                return InvokeFunctor(functor, Unwrap(args)...,
                                     std::forward<Unbound>(unbound)...);
              },
              bound);
        });
  }
};

}  // namespace internal

// The caller keeps |ptr| alive for as long as the callback may run.
template <typename T>
internal::UnretainedWrapper<T> Unretained(T* ptr) {
  return internal::UnretainedWrapper<T>(ptr);
}

template <typename F, typename... Bound>
OnceCallback<internal::BoundRunType<F, Bound...>> BindOnce(F&& functor,
                                                           Bound&&... bound) {
  return internal::Binder<internal::BoundRunType<F, Bound...>>::Once(
      std::forward<F>(functor), std::forward<Bound>(bound)...);
}

template <typename F, typename... Bound>
RepeatingCallback<internal::BoundRunType<F, Bound...>> BindRepeating(
    F&& functor,
    Bound&&... bound) {
  return internal::Binder<internal::BoundRunType<F, Bound...>>::Repeating(
      std::forward<F>(functor), std::forward<Bound>(bound)...);
}

}  // namespace base

#endif  // BASE_FUNCTIONAL_BIND_H_
