/*
 * Opens the browser's help when the settings page sends "openHelpPage". The window holding the tab
 * is looked up at each message, since a tab can move between windows.
 */
#include "chrome/browser/ui/webui/settings/about_handler.h"

#include "base/functional/bind.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "content/public/browser/web_ui.h"

namespace settings {

AboutHandler::AboutHandler(Profile* profile) : profile_(profile) {}

AboutHandler::~AboutHandler() = default;

void AboutHandler::RegisterMessages() {
  // Unretained takes no ownership: the WebUI holds both handler and callback, so the handler must
  // stay registered there.
  web_ui()->RegisterMessageCallback(
      "openHelpPage", base::BindRepeating(&AboutHandler::HandleOpenHelpPage,
                                          base::Unretained(this)));
}

void AboutHandler::HandleOpenHelpPage(const base::Value::List& args) {
  Browser* browser = chrome::FindBrowserWithTab(web_ui()->GetWebContents());
  // A page held by no window gets the help in a window of its profile.
  if (!browser) {
    chrome::ShowHelpForProfile(profile_, chrome::HELP_SOURCE_WEBUI);
    return;
  }
  chrome::ShowHelp(browser, chrome::HELP_SOURCE_WEBUI);
}

}  // namespace settings
