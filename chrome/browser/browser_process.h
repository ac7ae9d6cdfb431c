// The browser process's global services.
#ifndef CHROME_BROWSER_BROWSER_PROCESS_H_
#define CHROME_BROWSER_BROWSER_PROCESS_H_

#include <string>

class ProfileManager;

namespace policy {
class ChromeBrowserPolicyConnector;
}  // namespace policy

class BrowserProcess {
 public:
  BrowserProcess();
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;
  virtual ~BrowserProcess();

  virtual ProfileManager* profile_manager() = 0;
  virtual const std::string& GetApplicationLocale() = 0;
  // Sets the interface language, the locale whose strings were loaded.
  virtual void SetApplicationLocale(const std::string& locale) = 0;
  virtual policy::ChromeBrowserPolicyConnector* browser_policy_connector() = 0;
};

// The process's instance while one exists, else null.
extern BrowserProcess* g_browser_process;

#endif  // CHROME_BROWSER_BROWSER_PROCESS_H_
