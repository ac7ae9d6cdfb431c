// Records user actions by name and hands each to the registered callbacks,
// on the recording thread.
#ifndef BASE_METRICS_USER_METRICS_H_
#define BASE_METRICS_USER_METRICS_H_

#include <string>

#include "base/functional/callback.h"
#include "base/metrics/user_metrics_action.h"

namespace base {

void RecordAction(const UserMetricsAction& action);
// For names made at run time.
void RecordComputedAction(const std::string& action);

using ActionCallback = RepeatingCallback<void(const std::string&)>;

void AddActionCallback(const ActionCallback& callback);
// Removes a copy of a callback given to AddActionCallback.
void RemoveActionCallback(const ActionCallback& callback);

}  // namespace base

#endif  // BASE_METRICS_USER_METRICS_H_
