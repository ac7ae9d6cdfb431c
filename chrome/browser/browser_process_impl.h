// The browser process's global services of a real run.
#ifndef CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_
#define CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_

#include <memory>
#include <string>

#include "chrome/browser/browser_process.h"

class BrowserProcessImpl : public BrowserProcess {
 public:
  // Becomes g_browser_process. The locale is the "--lang" switch's value,
  // else "en-US", until the main stages set the one they loaded.
  BrowserProcessImpl();
  // Destroys the profiles and clears g_browser_process.
  ~BrowserProcessImpl() override;

  // BrowserProcess:
  // Made on first use for the user-data directory (chrome::DIR_USER_DATA).
  ProfileManager* profile_manager() override;
  const std::string& GetApplicationLocale() override;
  void SetApplicationLocale(const std::string& locale) override;
  policy::ChromeBrowserPolicyConnector* browser_policy_connector() override;

 private:
  std::string locale_;
  std::unique_ptr<policy::ChromeBrowserPolicyConnector>
      browser_policy_connector_;
  std::unique_ptr<ProfileManager> profile_manager_;
};

#endif  // CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_
