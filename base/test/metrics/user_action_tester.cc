/*
 * Registers a callback for user actions at construction and tallies each reported name under a
 * lock, until the destructor removes the callback.
 */
#include "base/test/metrics/user_action_tester.h"

#include "base/functional/bind.h"

namespace base {

UserActionTester::UserActionTester()
    : callback_(
          BindRepeating(&UserActionTester::OnUserAction, Unretained(this))) {
  AddActionCallback(callback_);
}

UserActionTester::~UserActionTester() {
  // The callback holds an unowned pointer to this object, so it must not stay registered beyond
  // it.
  RemoveActionCallback(callback_);
}

int UserActionTester::GetActionCount(const std::string& user_action) const {
  std::lock_guard<std::mutex> hold(lock_);
  auto it = counts_.find(user_action);
  return it == counts_.end() ? 0 : it->second;
}

void UserActionTester::ResetCounts() {
  std::lock_guard<std::mutex> hold(lock_);
  counts_.clear();
}

void UserActionTester::OnUserAction(const std::string& user_action) {
  std::lock_guard<std::mutex> hold(lock_);
  ++counts_[user_action];
}

}  // namespace base
