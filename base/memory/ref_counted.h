// Base classes of reference-counted objects, held through scoped_refptr.
//
//   class Cache : public base::RefCounted<Cache> {
//    private:
//     friend class base::RefCounted<Cache>;
//     ~Cache();
//   };
//   scoped_refptr<Cache> cache = base::MakeRefCounted<Cache>();
#ifndef BASE_MEMORY_REF_COUNTED_H_
#define BASE_MEMORY_REF_COUNTED_H_

#include <atomic>
#include <utility>

#include "base/logging.h"
#include "base/memory/scoped_refptr.h"

namespace base {

// Counted on one thread at a time.
template <typename T>
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  bool HasOneRef() const { return ref_count_ == 1; }
  bool HasAtLeastOneRef() const { return ref_count_ >= 1; }

  void AddRef() const { ++ref_count_; }
  void Release() const {
    CHECK(ref_count_ > 0) << "released more often than referenced";
    if (--ref_count_ == 0)
      delete static_cast<const T*>(this);
  }

 protected:
  RefCounted() = default;
  ~RefCounted() = default;

 private:
  mutable int ref_count_ = 0;
};

template <typename T, typename Traits>
class RefCountedThreadSafe;

// Deletes the object when its last reference goes. A class may name traits
// of its own to delete elsewhere (for instance on a given thread).
template <typename T>
struct DefaultRefCountedThreadSafeTraits {
  static void Destruct(const T* x) {
    RefCountedThreadSafe<T, DefaultRefCountedThreadSafeTraits>::DeleteInternal(
        x);
  }
};

// Counted from any thread.
template <typename T, typename Traits = DefaultRefCountedThreadSafeTraits<T>>
class RefCountedThreadSafe {
 public:
  RefCountedThreadSafe(const RefCountedThreadSafe&) = delete;
  RefCountedThreadSafe& operator=(const RefCountedThreadSafe&) = delete;

  bool HasOneRef() const {
    return ref_count_.load(std::memory_order_acquire) == 1;
  }
  bool HasAtLeastOneRef() const {
    return ref_count_.load(std::memory_order_acquire) >= 1;
  }

  void AddRef() const { ref_count_.fetch_add(1, std::memory_order_relaxed); }
  void Release() const {
    const int before = ref_count_.fetch_sub(1, std::memory_order_acq_rel);
    CHECK(before > 0) << "released more often than referenced";
    if (before == 1)
      Traits::Destruct(static_cast<const T*>(this));
  }

 protected:
  RefCountedThreadSafe() = default;
  ~RefCountedThreadSafe() = default;

 private:
  friend struct DefaultRefCountedThreadSafeTraits<T>;
  static void DeleteInternal(const T* x) { delete x; }

  mutable std::atomic<int> ref_count_{0};
};

template <typename T, typename... Args>
scoped_refptr<T> MakeRefCounted(Args&&... args) {
  return scoped_refptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace base

#endif  // BASE_MEMORY_REF_COUNTED_H_
