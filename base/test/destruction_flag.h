// Sets a flag when destroyed; bound into a task, it shows whether a dropped
// task's state was freed.
#ifndef BASE_TEST_DESTRUCTION_FLAG_H_
#define BASE_TEST_DESTRUCTION_FLAG_H_

#include <atomic>
#include <utility>

namespace base::test {

class DestructionFlag {
 public:
  explicit DestructionFlag(std::atomic<bool>* destroyed)
      : destroyed_(destroyed) {}
  DestructionFlag(DestructionFlag&& other)
      : destroyed_(std::exchange(other.destroyed_, nullptr)) {}
  ~DestructionFlag() {
    if (destroyed_)
      *destroyed_ = true;
  }

 private:
  std::atomic<bool>* destroyed_;
};

}  // namespace base::test

#endif  // BASE_TEST_DESTRUCTION_FLAG_H_
