// The settings page's profile reset.
#ifndef CHROME_BROWSER_UI_WEBUI_SETTINGS_RESET_SETTINGS_HANDLER_H_
#define CHROME_BROWSER_UI_WEBUI_SETTINGS_RESET_SETTINGS_HANDLER_H_

#include <memory>
#include <string>
#include <vector>

#include "base/values.h"

class BrandcodeConfigFetcher;
class Profile;
class ProfileResetter;

namespace settings {

class ResetSettingsHandler {
 public:
  explicit ResetSettingsHandler(Profile* profile);
  ResetSettingsHandler(const ResetSettingsHandler&) = delete;
  ResetSettingsHandler& operator=(const ResetSettingsHandler&) = delete;
  virtual ~ResetSettingsHandler();

  // |args|: the callback id (string), whether to send the settings as
  // feedback (bool) and the request origin (string). Resets at once, or
  // after the brand-code fetch while it runs.
  void HandleResetProfileSettings(const base::Value::List& args);

  // Callback ids of the resets that completed, in order.
  const std::vector<std::string>& resolved_callback_ids() const {
    return resolved_callback_ids_;
  }
  // Starts a brand-code fetch, which then runs until finished by hand.
  BrandcodeConfigFetcher* StartBrandcodeConfigFetcherForTesting();
  ProfileResetter* resetter_for_testing() { return resetter_.get(); }

 private:
  void ResetProfile(const std::string& callback_id,
                    bool send_settings,
                    const std::string& request_origin);
  void OnResetProfileSettingsDone(const std::string& callback_id,
                                  bool send_settings,
                                  const std::string& request_origin);
  ProfileResetter* GetResetter();

  Profile* const profile_;
  std::unique_ptr<BrandcodeConfigFetcher> config_fetcher_;
  std::unique_ptr<ProfileResetter> resetter_;
  std::vector<std::string> resolved_callback_ids_;
};

}  // namespace settings

#endif  // CHROME_BROWSER_UI_WEBUI_SETTINGS_RESET_SETTINGS_HANDLER_H_
