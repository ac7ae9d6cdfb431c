/*
 * Works out whether the browser may start when enrolment in cloud management is configured. Init
 * reads two command-line switches and sets the state; WaitUntilPolicyEnrollmentFinished only
 * combines that state with the mandatory flag, so Init has to run first.
 */
#include "chrome/browser/policy/chrome_browser_cloud_management_controller.h"

#include "base/command_line.h"
#include "base/logging.h"
#include "chrome/common/chrome_switches.h"

namespace policy {

ChromeBrowserCloudManagementController::
    ChromeBrowserCloudManagementController() = default;

ChromeBrowserCloudManagementController::
    ~ChromeBrowserCloudManagementController() = default;

void ChromeBrowserCloudManagementController::Init() {
  const base::CommandLine* command_line =
      base::CommandLine::ForCurrentProcess();
  enrollment_token_ = command_line->GetSwitchValueASCII(
      switches::kCloudManagementEnrollmentToken);
  enrollment_mandatory_ =
      command_line->HasSwitch(switches::kCloudManagementEnrollmentMandatory);
  if (!IsEnabled()) {
    state_ = EnrollmentState::kNotNeeded;
    return;
  }
  // No device-management service is reachable from this build.
  LOG(ERROR) << "Cloud management enrollment failed: no device management "
                "service";
  state_ = EnrollmentState::kFailed;
}

bool ChromeBrowserCloudManagementController::
    WaitUntilPolicyEnrollmentFinished() {
  // A token without the mandatory switch gives kFailed but still true; both together give false.
  // The mandatory switch without a token leaves kNotNeeded, hence true.
  return state_ != EnrollmentState::kFailed || !enrollment_mandatory_;
}

}  // namespace policy
