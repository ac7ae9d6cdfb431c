// Enrolment of the browser in cloud management, configured by an enrolment
// token on the command line.
#ifndef CHROME_BROWSER_POLICY_CHROME_BROWSER_CLOUD_MANAGEMENT_CONTROLLER_H_
#define CHROME_BROWSER_POLICY_CHROME_BROWSER_CLOUD_MANAGEMENT_CONTROLLER_H_

#include <string>

namespace policy {

class ChromeBrowserCloudManagementController {
 public:
  ChromeBrowserCloudManagementController();
  ChromeBrowserCloudManagementController(
      const ChromeBrowserCloudManagementController&) = delete;
  ChromeBrowserCloudManagementController& operator=(
      const ChromeBrowserCloudManagementController&) = delete;
  ~ChromeBrowserCloudManagementController();

  // Reads the configuration and, with a token, tries to enrol.
  void Init();

  // True when an enrolment token is configured.
  bool IsEnabled() const { return !enrollment_token_.empty(); }

  // Blocks until the enrolment has finished. False only when the enrolment
  // failed and is mandatory: the browser must not start then.
  bool WaitUntilPolicyEnrollmentFinished();

 private:
  enum class EnrollmentState { kNotNeeded, kSucceeded, kFailed };

  std::string enrollment_token_;
  bool enrollment_mandatory_ = false;
  EnrollmentState state_ = EnrollmentState::kNotNeeded;
};

}  // namespace policy

#endif  // CHROME_BROWSER_POLICY_CHROME_BROWSER_CLOUD_MANAGEMENT_CONTROLLER_H_
