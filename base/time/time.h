// Points in time on a monotonic clock.
#ifndef BASE_TIME_TIME_H_
#define BASE_TIME_TIME_H_

#include <chrono>
#include <cstdint>

namespace base {

class TimeTicks {
 public:
  // The null time.
  constexpr TimeTicks() = default;

  static TimeTicks Now() {
    return TimeTicks(std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count());
  }

  constexpr bool is_null() const { return us_ == 0; }

  friend constexpr bool operator==(TimeTicks a, TimeTicks b) = default;
  friend constexpr auto operator<=>(TimeTicks a, TimeTicks b) = default;

 private:
  constexpr explicit TimeTicks(int64_t us) : us_(us) {}

  // Microseconds on the monotonic clock.
  int64_t us_ = 0;
};

}  // namespace base

#endif  // BASE_TIME_TIME_H_
