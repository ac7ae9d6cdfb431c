// The password manager page, chrome://password-manager/.
#ifndef CHROME_BROWSER_UI_WEBUI_PASSWORD_MANAGER_PASSWORD_MANAGER_UI_H_
#define CHROME_BROWSER_UI_WEBUI_PASSWORD_MANAGER_PASSWORD_MANAGER_UI_H_

#include "content/public/browser/web_ui_controller.h"

class PasswordManagerUI : public content::WebUIController {
 public:
  // Makes the page's data source "password-manager" anew.
  explicit PasswordManagerUI(content::WebUI* web_ui);
  PasswordManagerUI(const PasswordManagerUI&) = delete;
  PasswordManagerUI& operator=(const PasswordManagerUI&) = delete;
  ~PasswordManagerUI() override;
};

#endif  // CHROME_BROWSER_UI_WEBUI_PASSWORD_MANAGER_PASSWORD_MANAGER_UI_H_
