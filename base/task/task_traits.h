// Attributes of a thread-pool task, given in any order and combination:
//   {base::MayBlock(), base::TaskPriority::BEST_EFFORT,
//    base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN,
//    base::ThreadPolicy::PREFER_BACKGROUND}
#ifndef BASE_TASK_TASK_TRAITS_H_
#define BASE_TASK_TASK_TRAITS_H_

#include <cstdint>
#include <type_traits>

namespace base {

// Higher values run first.
enum class TaskPriority : uint8_t {
  LOWEST = 0,
  BEST_EFFORT = LOWEST,
  USER_VISIBLE,
  USER_BLOCKING,
  HIGHEST = USER_BLOCKING,
};

enum class TaskShutdownBehavior : uint8_t {
  // Not waited for at shutdown; dropped if not started.
  CONTINUE_ON_SHUTDOWN,
  // Waited for at shutdown if started; dropped if not.
  SKIP_ON_SHUTDOWN,
  // Always run; shutdown waits for it.
  BLOCK_SHUTDOWN,
};

enum class ThreadPolicy : uint8_t {
  PREFER_BACKGROUND,
  MUST_USE_FOREGROUND,
};

// The task may block (file or network I/O).
struct MayBlock {};

class TaskTraits {
 public:
  constexpr TaskTraits() = default;

  template <typename... Args>
  requires(
      sizeof...(Args) > 0 &&
      ((std::is_same_v<Args, MayBlock> || std::is_same_v<Args, TaskPriority> ||
        std::is_same_v<Args, TaskShutdownBehavior> ||
        std::is_same_v<
            Args,
            ThreadPolicy>)&&...)) constexpr TaskTraits(Args... args) {  // NOLINT(runtime/explicit)
    (Apply(args), ...);
  }

  constexpr bool may_block() const { return may_block_; }
  constexpr TaskPriority priority() const { return priority_; }
  constexpr TaskShutdownBehavior shutdown_behavior() const {
    return shutdown_behavior_;
  }
  constexpr ThreadPolicy thread_policy() const { return thread_policy_; }

  constexpr bool operator==(const TaskTraits&) const = default;

 private:
  constexpr void Apply(MayBlock) { may_block_ = true; }
  constexpr void Apply(TaskPriority priority) { priority_ = priority; }
  constexpr void Apply(TaskShutdownBehavior behavior) {
    shutdown_behavior_ = behavior;
  }
  constexpr void Apply(ThreadPolicy policy) { thread_policy_ = policy; }

  bool may_block_ = false;
  TaskPriority priority_ = TaskPriority::USER_VISIBLE;
  TaskShutdownBehavior shutdown_behavior_ =
      TaskShutdownBehavior::SKIP_ON_SHUTDOWN;
  ThreadPolicy thread_policy_ = ThreadPolicy::PREFER_BACKGROUND;
};

}  // namespace base

#endif  // BASE_TASK_TASK_TRAITS_H_
