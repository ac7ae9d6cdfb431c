/*
 * Maps the host of an internal URL to a function that makes the page's controller. Both public
 * methods go through the same lookup in |kPages|, so a URL is reported as having a page exactly
 * when a controller can be made for it. Adding a page takes one more line in that table.
 */
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"

#include <string_view>

#include "chrome/browser/ui/webui/bookmarks/bookmarks_ui.h"
#include "chrome/browser/ui/webui/extensions/extensions_ui.h"
#include "chrome/browser/ui/webui/password_manager/password_manager_ui.h"
#include "chrome/browser/ui/webui/settings/settings_ui.h"
#include "chrome/common/webui_url_constants.h"
#include "components/password_manager/content/common/web_ui_constants.h"
#include "url/gurl.h"

namespace {

using WebUIFactoryFunction =
    std::unique_ptr<content::WebUIController> (*)(content::WebUI* web_ui);

// Gives every controller class a maker of the same signature, so that plain function pointers fit
// in one table.
template <class T>
std::unique_ptr<content::WebUIController> NewWebUI(content::WebUI* web_ui) {
  return std::make_unique<T>(web_ui);
}

struct Page {
  std::string_view host;
  WebUIFactoryFunction create;
};

// One line per page.
constexpr Page kPages[] = {
    {chrome::kChromeUIBookmarksHost, &NewWebUI<BookmarksUI>},
    {password_manager::kChromeUIPasswordManagerHost,
     &NewWebUI<PasswordManagerUI>},
    {chrome::kChromeUIExtensionsHost, &NewWebUI<extensions::ExtensionsUI>},
    {chrome::kChromeUISettingsHost, &NewWebUI<settings::SettingsUI>},
};

// Null stands for "no page": an invalid URL, another scheme or an unlisted host.
WebUIFactoryFunction GetWebUIFactoryFunction(const GURL& url) {
  if (!url.is_valid() || !url.SchemeIs(chrome::kChromeUIScheme))
    return nullptr;
  for (const Page& page : kPages) {
    // The whole host has to match; path and query play no part in the choice.
    if (url.host_piece() == page.host)
      return page.create;
  }
  return nullptr;
}

}  // namespace

// static
ChromeWebUIControllerFactory* ChromeWebUIControllerFactory::GetInstance() {
  // Made on first use and never deleted, so no destructor runs at exit.
  static ChromeWebUIControllerFactory* const instance =
      new ChromeWebUIControllerFactory();
  return instance;
}

bool ChromeWebUIControllerFactory::UseWebUIForURL(
    content::BrowserContext* browser_context,
    const GURL& url) {
  return GetWebUIFactoryFunction(url) != nullptr;
}

std::unique_ptr<content::WebUIController>
ChromeWebUIControllerFactory::CreateWebUIControllerForURL(
    content::WebUI* web_ui,
    const GURL& url) {
  WebUIFactoryFunction create = GetWebUIFactoryFunction(url);
  return create ? create(web_ui) : nullptr;
}
