/*
 * Hands recorded action names to the callbacks in a process-wide list guarded by a mutex.
 */
#include "base/metrics/user_metrics.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace base {
namespace {

struct Callbacks {
  std::mutex lock;
  std::vector<ActionCallback> list;
};

Callbacks& GetCallbacks() {
  static Callbacks* callbacks = new Callbacks();
  return *callbacks;
}

}  // namespace

void RecordAction(const UserMetricsAction& action) {
  RecordComputedAction(action.str_);
}

void RecordComputedAction(const std::string& action) {
  // Running a copy of the list after the lock is released lets a callback add or remove callbacks,
  // or record another action, without deadlock. A callback that another thread removes meanwhile
  // can still run from the copy.
  std::vector<ActionCallback> callbacks;
  {
    std::lock_guard<std::mutex> hold(GetCallbacks().lock);
    callbacks = GetCallbacks().list;
  }
  for (const ActionCallback& callback : callbacks)
    callback.Run(action);
}

void AddActionCallback(const ActionCallback& callback) {
  std::lock_guard<std::mutex> hold(GetCallbacks().lock);
  GetCallbacks().list.push_back(callback);
}

void RemoveActionCallback(const ActionCallback& callback) {
  std::lock_guard<std::mutex> hold(GetCallbacks().lock);
  auto& list = GetCallbacks().list;
  // Erases the first match alone, so a callback added twice stays registered once.
  auto it = std::find(list.begin(), list.end(), callback);
  if (it != list.end())
    list.erase(it);
}

}  // namespace base
