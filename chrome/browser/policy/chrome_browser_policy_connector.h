// The browser process's policy machinery; here its cloud management.
#ifndef CHROME_BROWSER_POLICY_CHROME_BROWSER_POLICY_CONNECTOR_H_
#define CHROME_BROWSER_POLICY_CHROME_BROWSER_POLICY_CONNECTOR_H_

#include <memory>

namespace policy {

class ChromeBrowserCloudManagementController;

class ChromeBrowserPolicyConnector {
 public:
  ChromeBrowserPolicyConnector();
  ChromeBrowserPolicyConnector(const ChromeBrowserPolicyConnector&) = delete;
  ChromeBrowserPolicyConnector& operator=(const ChromeBrowserPolicyConnector&) =
      delete;
  // Defined in the .cc file, where the controller's type is complete; the unique_ptr could not
  // delete a type that is only declared.
  ~ChromeBrowserPolicyConnector();

  // Until this is called, the controller has no token and reports itself as not enabled.
  void InitCloudManagementController();

  // The connector keeps ownership, so the pointer must not be used after the connector is
  // destroyed.
  ChromeBrowserCloudManagementController*
  chrome_browser_cloud_management_controller() {
    return controller_.get();
  }

 private:
  std::unique_ptr<ChromeBrowserCloudManagementController> controller_;
};

}  // namespace policy

#endif  // CHROME_BROWSER_POLICY_CHROME_BROWSER_POLICY_CONNECTOR_H_
