// g_browser_process for tests, with a profile manager over a temporary
// user-data directory (or one the test gives).
#ifndef CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
#define CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_

#include <memory>
#include <string>

#include "base/files/scoped_temp_dir.h"
#include "chrome/browser/browser_process.h"

class TestingBrowserProcess : public BrowserProcess {
 public:
  // Becomes g_browser_process while alive.
  TestingBrowserProcess();
  ~TestingBrowserProcess() override;

  // BrowserProcess:
  // A ProfileManager over a temporary directory, made on first use unless
  // SetProfileManager() gave one.
  ProfileManager* profile_manager() override;
  const std::string& GetApplicationLocale() override;
  void SetApplicationLocale(const std::string& locale) override {
    locale_ = locale;
  }
  policy::ChromeBrowserPolicyConnector* browser_policy_connector() override;

  void SetProfileManager(std::unique_ptr<ProfileManager> profile_manager);
  // The user-data directory of the default profile manager.
  const base::FilePath& user_data_dir() const { return temp_dir_.GetPath(); }

 private:
  base::ScopedTempDir temp_dir_;
  std::string locale_ = "en-US";
  std::unique_ptr<policy::ChromeBrowserPolicyConnector>
      browser_policy_connector_;
  std::unique_ptr<ProfileManager> profile_manager_;
  BrowserProcess* previous_ = nullptr;
};

#endif  // CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
