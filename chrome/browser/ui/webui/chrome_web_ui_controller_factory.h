// The browser's internal pages: which host has a page, and the controller
// that builds it.
#ifndef CHROME_BROWSER_UI_WEBUI_CHROME_WEB_UI_CONTROLLER_FACTORY_H_
#define CHROME_BROWSER_UI_WEBUI_CHROME_WEB_UI_CONTROLLER_FACTORY_H_

#include <memory>

#include "content/public/browser/web_ui_controller_factory.h"

class ChromeWebUIControllerFactory : public content::WebUIControllerFactory {
 public:
  static ChromeWebUIControllerFactory* GetInstance();

  ChromeWebUIControllerFactory(const ChromeWebUIControllerFactory&) = delete;
  ChromeWebUIControllerFactory& operator=(const ChromeWebUIControllerFactory&) =
      delete;

  // content::WebUIControllerFactory: a page for "chrome://HOST/..." when
  // HOST is one of the browser's pages.
  bool UseWebUIForURL(content::BrowserContext* browser_context,
                      const GURL& url) override;
  std::unique_ptr<content::WebUIController> CreateWebUIControllerForURL(
      content::WebUI* web_ui,
      const GURL& url) override;

 private:
  ChromeWebUIControllerFactory() = default;
  ~ChromeWebUIControllerFactory() override = default;
};

#endif  // CHROME_BROWSER_UI_WEBUI_CHROME_WEB_UI_CONTROLLER_FACTORY_H_
