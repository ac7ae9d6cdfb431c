/*
 * Routes messages from the page to callbacks stored by message name. A handler registers its
 * callbacks while being added and is then kept by the same object, so a callback bound to a
 * handler's raw pointer has a live target as long as the WebUI exists.
 */
#include "content/public/browser/web_ui.h"

#include <utility>

#include "content/public/browser/web_ui_controller.h"
#include "content/public/browser/web_ui_message_handler.h"

namespace content {

WebUI::WebUI(BrowserContext* browser_context, WebContents* web_contents)
    : browser_context_(browser_context), web_contents_(web_contents) {}

WebUI::~WebUI() = default;

void WebUI::SetController(std::unique_ptr<WebUIController> controller) {
  controller_ = std::move(controller);
}

void WebUI::AddMessageHandler(std::unique_ptr<WebUIMessageHandler> handler) {
  // Must come before RegisterMessages(), which reaches this object through web_ui().
  handler->set_web_ui(this);
  handler->RegisterMessages();
  handlers_.push_back(std::move(handler));
}

void WebUI::RegisterMessageCallback(std::string_view message,
                                    MessageCallback callback) {
  message_callbacks_.insert_or_assign(std::string(message),
                                      std::move(callback));
}

bool WebUI::ProcessWebUIMessage(std::string_view message,
                                const base::Value::List& args) {
  // The match is exact, so "Ping" does not find "ping".
  auto it = message_callbacks_.find(message);
  if (it == message_callbacks_.end())
    return false;
  it->second.Run(args);
  return true;
}

}  // namespace content
