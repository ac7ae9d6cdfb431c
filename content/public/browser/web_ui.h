// The internal page shown in a tab: its browser context, its controller and
// the handlers of the messages the page sends.
#ifndef CONTENT_PUBLIC_BROWSER_WEB_UI_H_
#define CONTENT_PUBLIC_BROWSER_WEB_UI_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"
#include "base/values.h"

namespace content {

class BrowserContext;
class WebContents;
class WebUIController;
class WebUIMessageHandler;

class WebUI {
 public:
  using MessageCallback =
      base::RepeatingCallback<void(const base::Value::List&)>;

  // |web_contents| is the page's tab; null for a page outside a tab (tests).
  explicit WebUI(BrowserContext* browser_context,
                 WebContents* web_contents = nullptr);
  WebUI(const WebUI&) = delete;
  WebUI& operator=(const WebUI&) = delete;
  ~WebUI();

  BrowserContext* GetBrowserContext() const { return browser_context_; }
  WebContents* GetWebContents() const { return web_contents_; }

  WebUIController* GetController() const { return controller_.get(); }
  void SetController(std::unique_ptr<WebUIController> controller);

  // Takes |handler| and lets it register its messages.
  void AddMessageHandler(std::unique_ptr<WebUIMessageHandler> handler);
  // |callback| handles |message| from now on, in place of an earlier one.
  void RegisterMessageCallback(std::string_view message,
                               MessageCallback callback);
  // A message from the page; false when nothing handles it.
  bool ProcessWebUIMessage(std::string_view message,
                           const base::Value::List& args);

 private:
  BrowserContext* const browser_context_;
  WebContents* const web_contents_;
  // Destroyed in reverse order: the callbacks, the handlers they call, then
  // the controller.
  std::unique_ptr<WebUIController> controller_;
  std::vector<std::unique_ptr<WebUIMessageHandler>> handlers_;
  std::map<std::string, MessageCallback, std::less<>> message_callbacks_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_WEB_UI_H_
