// The controller of the settings page.
#ifndef CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_UI_H_
#define CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_UI_H_

#include "content/public/browser/web_ui_controller.h"

namespace settings {

class SettingsUI : public content::WebUIController {
 public:
  // Makes the page's data source "settings" and fills it.
  explicit SettingsUI(content::WebUI* web_ui);
  SettingsUI(const SettingsUI&) = delete;
  SettingsUI& operator=(const SettingsUI&) = delete;
  ~SettingsUI() override;
};

}  // namespace settings

#endif  // CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_UI_H_
