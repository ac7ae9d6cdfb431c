#ifndef BASE_METRICS_USER_METRICS_ACTION_H_
#define BASE_METRICS_USER_METRICS_ACTION_H_

namespace base {

// Names a user action: base::RecordAction(base::UserMetricsAction("Name")).
struct UserMetricsAction {
  explicit constexpr UserMetricsAction(const char* action) : str_(action) {}
  const char* str_;
};

}  // namespace base

#endif  // BASE_METRICS_USER_METRICS_ACTION_H_
