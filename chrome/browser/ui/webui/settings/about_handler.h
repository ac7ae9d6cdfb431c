// The messages of the settings page's About section.
#ifndef CHROME_BROWSER_UI_WEBUI_SETTINGS_ABOUT_HANDLER_H_
#define CHROME_BROWSER_UI_WEBUI_SETTINGS_ABOUT_HANDLER_H_

#include "base/values.h"
#include "content/public/browser/web_ui_message_handler.h"

class Profile;

namespace settings {

class AboutHandler : public content::WebUIMessageHandler {
 public:
  explicit AboutHandler(Profile* profile);
  AboutHandler(const AboutHandler&) = delete;
  AboutHandler& operator=(const AboutHandler&) = delete;
  ~AboutHandler() override;

  // content::WebUIMessageHandler: "openHelpPage".
  void RegisterMessages() override;

  // The help button: help in the window that holds the settings tab.
  void HandleOpenHelpPage(const base::Value::List& args);

 private:
  Profile* const profile_;
};

}  // namespace settings

#endif  // CHROME_BROWSER_UI_WEBUI_SETTINGS_ABOUT_HANDLER_H_
