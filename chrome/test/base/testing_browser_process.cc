/*
 * Takes over g_browser_process for its lifetime and puts the previous value back at the end, so
 * nested instances must be destroyed in reverse order of construction.
 */
#include "chrome/test/base/testing_browser_process.h"

#include <utility>

#include "base/logging.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/profile_manager_impl.h"

TestingBrowserProcess::TestingBrowserProcess()
    : browser_policy_connector_(
          std::make_unique<policy::ChromeBrowserPolicyConnector>()),
      previous_(g_browser_process) {
  CHECK(temp_dir_.CreateUniqueTempDir());
  g_browser_process = this;
}

TestingBrowserProcess::~TestingBrowserProcess() {
  // Reset here, not left to member destruction, so that the profiles' teardown still finds this
  // object in g_browser_process.
  profile_manager_.reset();
  g_browser_process = previous_;
}

ProfileManager* TestingBrowserProcess::profile_manager() {
  if (!profile_manager_)
    profile_manager_ =
        std::make_unique<ProfileManagerImpl>(temp_dir_.GetPath());
  return profile_manager_.get();
}

const std::string& TestingBrowserProcess::GetApplicationLocale() {
  return locale_;
}

policy::ChromeBrowserPolicyConnector*
TestingBrowserProcess::browser_policy_connector() {
  return browser_policy_connector_.get();
}

void TestingBrowserProcess::SetProfileManager(
    std::unique_ptr<ProfileManager> profile_manager) {
  // The manager held before is destroyed, which leaves pointers from earlier profile_manager()
  // calls dangling. After a null one, the next call builds the default manager.
  profile_manager_ = std::move(profile_manager);
}
