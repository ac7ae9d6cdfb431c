/*
 * Creates the controller together with the connector but leaves reading its configuration to a
 * separate call, so the connector can exist before enrolment is attempted.
 */
#include "chrome/browser/policy/chrome_browser_policy_connector.h"

#include "chrome/browser/policy/chrome_browser_cloud_management_controller.h"

namespace policy {

ChromeBrowserPolicyConnector::ChromeBrowserPolicyConnector()
    : controller_(std::make_unique<ChromeBrowserCloudManagementController>()) {}

ChromeBrowserPolicyConnector::~ChromeBrowserPolicyConnector() = default;

void ChromeBrowserPolicyConnector::InitCloudManagementController() {
  controller_->Init();
}

}  // namespace policy
