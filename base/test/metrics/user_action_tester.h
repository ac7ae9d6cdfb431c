// Counts the user actions recorded while in scope, from any thread.
#ifndef BASE_TEST_METRICS_USER_ACTION_TESTER_H_
#define BASE_TEST_METRICS_USER_ACTION_TESTER_H_

#include <map>
#include <mutex>
#include <string>

#include "base/metrics/user_metrics.h"

namespace base {

class UserActionTester {
 public:
  UserActionTester();
  UserActionTester(const UserActionTester&) = delete;
  UserActionTester& operator=(const UserActionTester&) = delete;
  ~UserActionTester();

  int GetActionCount(const std::string& user_action) const;
  void ResetCounts();

 private:
  void OnUserAction(const std::string& user_action);

  mutable std::mutex lock_;
  std::map<std::string, int> counts_;
  ActionCallback callback_;
};

}  // namespace base

#endif  // BASE_TEST_METRICS_USER_ACTION_TESTER_H_
