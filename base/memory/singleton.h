// A lazily created, process-wide instance of T:
//
//   Foo* Foo::GetInstance() { return base::Singleton<Foo>::get(); }
//
// with `friend struct base::DefaultSingletonTraits<Foo>;` in Foo when its
// constructor is private. The first get() creates the instance (safe against
// concurrent first calls) and registers it with the innermost AtExitManager,
// which deletes it and clears the pointer; a later get() makes a new one.
#ifndef BASE_MEMORY_SINGLETON_H_
#define BASE_MEMORY_SINGLETON_H_

#include <atomic>
#include <mutex>

#include "base/at_exit.h"

namespace base {

template <typename Type>
struct DefaultSingletonTraits {
  static Type* New() { return new Type(); }
  static void Delete(Type* x) { delete x; }
  // Whether the instance is deleted by the AtExitManager; if not, it leaks.
  static const bool kRegisterAtExit = true;
};

template <typename Type,
          typename Traits = DefaultSingletonTraits<Type>,
          typename DifferentiatingType = Type>
class Singleton {
 public:
  Singleton() = delete;

  static Type* get() {
    Type* instance = instance_.load(std::memory_order_acquire);
    if (instance)
      return instance;
    std::lock_guard<std::mutex> hold(lock_);
    instance = instance_.load(std::memory_order_relaxed);
    if (instance)
      return instance;
    instance = Traits::New();
    instance_.store(instance, std::memory_order_release);
    if (Traits::kRegisterAtExit)
      AtExitManager::RegisterCallback(OnExit, nullptr);
    return instance;
  }

 private:
  static void OnExit(void*) {
    Type* instance;
    {
      std::lock_guard<std::mutex> hold(lock_);
      instance = instance_.exchange(nullptr, std::memory_order_acq_rel);
    }
    if (instance)
      Traits::Delete(instance);
  }

  static inline std::atomic<Type*> instance_{nullptr};
  static inline std::mutex lock_;
};

}  // namespace base

#endif  // BASE_MEMORY_SINGLETON_H_
