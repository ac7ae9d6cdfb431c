/*
 * Owns the browser process's services and publishes itself as g_browser_process for as long as it
 * exists. The policy connector is made at once, the profile manager only when first asked for.
 */
#include "chrome/browser/browser_process_impl.h"

#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/profiles/profile_manager_impl.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"

namespace {

constexpr char kDefaultLocale[] = "en-US";

}  // namespace

BrowserProcessImpl::BrowserProcessImpl()
    : browser_policy_connector_(
          std::make_unique<policy::ChromeBrowserPolicyConnector>()) {
  const std::string lang =
      base::CommandLine::ForCurrentProcess()->GetSwitchValueASCII(
          switches::kLang);
  locale_ = lang.empty() ? kDefaultLocale : lang;
  g_browser_process = this;
}

BrowserProcessImpl::~BrowserProcessImpl() {
  // The profiles go first, while g_browser_process is still set, so code that runs during their
  // destruction can still reach it.
  profile_manager_.reset();
  g_browser_process = nullptr;
}

ProfileManager* BrowserProcessImpl::profile_manager() {
  // Waiting for the first use lets the user-data directory be settled before it is looked up.
  // Later calls return the same manager.
  if (!profile_manager_) {
    base::FilePath user_data_dir;
    if (!base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir))
      LOG(ERROR) << "No user data directory";
    profile_manager_ = std::make_unique<ProfileManagerImpl>(user_data_dir);
  }
  return profile_manager_.get();
}

const std::string& BrowserProcessImpl::GetApplicationLocale() {
  return locale_;
}

policy::ChromeBrowserPolicyConnector*
BrowserProcessImpl::browser_policy_connector() {
  return browser_policy_connector_.get();
}

void BrowserProcessImpl::SetApplicationLocale(const std::string& locale) {
  locale_ = locale;
}
