/*
 * Commits loads into a tab and gives it a WebUI when a factory is found for the address.
 * LoadURLWithParams turns away invalid addresses and passes the others to DidCommitNavigation,
 * which replaces the address, transition, title and WebUI before it returns. The controller is a
 * member of the tab and points back to it.
 */
#include "content/public/browser/web_contents.h"

#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller.h"
#include "content/public/browser/web_ui_controller_factory.h"

namespace content {

NavigationController::LoadURLParams::LoadURLParams(const GURL& url)
    : url(url) {}

NavigationController::LoadURLParams::LoadURLParams(const LoadURLParams& other) =
    default;

NavigationController::LoadURLParams&
NavigationController::LoadURLParams::operator=(const LoadURLParams& other) =
    default;

NavigationController::LoadURLParams::~LoadURLParams() = default;

NavigationController::NavigationController(WebContents* web_contents)
    : web_contents_(web_contents) {}

NavigationController::~NavigationController() = default;

bool NavigationController::LoadURLWithParams(const LoadURLParams& params) {
  if (!params.url.is_valid()) {
    LOG(ERROR) << "Refusing to load an invalid address";
    return false;
  }
  web_contents_->DidCommitNavigation(params.url, params.transition_type);
  return true;
}

WebContents::CreateParams::CreateParams(BrowserContext* context)
    : browser_context(context) {}

// static
std::unique_ptr<WebContents> WebContents::Create(const CreateParams& params) {
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<WebContents>(new WebContents(params.browser_context));
}

WebContents::WebContents(BrowserContext* browser_context)
    : browser_context_(browser_context), controller_(this) {}

WebContents::~WebContents() = default;

std::u16string WebContents::GetTitle() const {
  // An empty title counts as unset, so setting one brings the address back.
  if (!title_.empty())
    return title_;
  return base::UTF8ToUTF16(url_.spec());
}

void WebContents::DidCommitNavigation(const GURL& url,
                                      ui::PageTransition transition) {
  url_ = url;
  transition_ = transition;
  // Otherwise GetTitle would show the previous page's title for the new address.
  title_.clear();
  // An internal page gets a new controller at every load.
  web_ui_.reset();
  // Without a browser context no factory is looked up, and the tab has no WebUI.
  WebUIControllerFactory* factory =
      browser_context_
          ? WebUIControllerFactory::GetFactoryForURL(browser_context_, url)
          : nullptr;
  if (factory) {
    // |web_ui_| is assigned before the controller is created, so the factory receives a WebUI that
    // GetWebUI already returns, on a tab whose address is already the new one.
    web_ui_ = std::make_unique<WebUI>(browser_context_, this);
    web_ui_->SetController(
        factory->CreateWebUIControllerForURL(web_ui_.get(), url));
  }
}

}  // namespace content
