/*
 * Handles the settings page's request to reset a profile. The arguments are checked and copied,
 * and ResetProfile runs at once or, while a brand config fetch is active, as that fetch's
 * callback. When the resetter reports its end, the request's callback id is recorded as resolved.
 */
#include "chrome/browser/ui/webui/settings/reset_settings_handler.h"

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/profile_resetter/brandcode_config_fetcher.h"
#include "chrome/browser/profile_resetter/profile_resetter.h"

namespace settings {

ResetSettingsHandler::ResetSettingsHandler(Profile* profile)
    : profile_(profile) {}

ResetSettingsHandler::~ResetSettingsHandler() = default;

void ResetSettingsHandler::HandleResetProfileSettings(
    const base::Value::List& args) {
  // Expected are the callback id, a flag and the request's origin, in that order. Checking first
  // matters because GetString and GetBool crash on a value of another type; a bad request is
  // logged and leaves the profile untouched.
  if (args.size() != 3 || !args[0].is_string() || !args[1].is_bool() ||
      !args[2].is_string()) {
    LOG(ERROR) << "Bad arguments to the profile reset";
    return;
  }
  const std::string callback_id = args[0].GetString();
  const bool send_settings = args[1].GetBool();
  const std::string request_origin = args[2].GetString();

  // A fetcher that was never made or is no longer active leads to the direct reset below.
  if (config_fetcher_ && config_fetcher_->IsActive()) {
    // Reset once the brand's defaults have arrived.
    config_fetcher_->SetCallback(base::BindOnce(
        &ResetSettingsHandler::ResetProfile, base::Unretained(this),
        callback_id, send_settings, request_origin));
  } else {
    ResetProfile(callback_id, send_settings, request_origin);
  }
  ToolService::GetInstance()->ApplyDefaultConfig(profile_, true);  // zuv:
}

// The handler keeps ownership; the returned pointer is valid until the fetcher is replaced or the
// handler is destroyed.
BrandcodeConfigFetcher*
ResetSettingsHandler::StartBrandcodeConfigFetcherForTesting() {
  config_fetcher_ = std::make_unique<BrandcodeConfigFetcher>("TEST");
  return config_fetcher_.get();
}

void ResetSettingsHandler::ResetProfile(const std::string& callback_id,
                                        bool send_settings,
                                        const std::string& request_origin) {
  // Unretained keeps nothing alive, so the handler must still exist when the resetter finishes.
  GetResetter()->Reset(
      ProfileResetter::ALL,
      base::BindOnce(&ResetSettingsHandler::OnResetProfileSettingsDone,
                     base::Unretained(this), callback_id, send_settings,
                     request_origin));
}

void ResetSettingsHandler::OnResetProfileSettingsDone(
    const std::string& callback_id,
    bool send_settings,
    const std::string& request_origin) {
  // Ids are appended as resets finish, so their order is that of completion.
  resolved_callback_ids_.push_back(callback_id);
}

ProfileResetter* ResetSettingsHandler::GetResetter() {
  // Made at the first reset and then reused, so later requests go through the same resetter.
  if (!resetter_)
    resetter_ = std::make_unique<ProfileResetter>(profile_);
  return resetter_.get();
}

}  // namespace settings
