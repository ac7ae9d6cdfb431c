// Handles messages that an internal page sends to the browser. A handler
// registers its messages with the page's WebUI when added to it.
#ifndef CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_
#define CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_

namespace content {

class WebUI;

class WebUIMessageHandler {
 public:
  WebUIMessageHandler() = default;
  WebUIMessageHandler(const WebUIMessageHandler&) = delete;
  WebUIMessageHandler& operator=(const WebUIMessageHandler&) = delete;
  virtual ~WebUIMessageHandler() = default;

  // Calls WebUI::RegisterMessageCallback for each message it handles.
  virtual void RegisterMessages() = 0;

  WebUI* web_ui() const { return web_ui_; }
  void set_web_ui(WebUI* web_ui) { web_ui_ = web_ui; }

 private:
  WebUI* web_ui_ = nullptr;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_
