/*
 * Drives a WebUI without a tab: one test sends messages through a recording handler, the other
 * hands over a controller. The handler writes to a vector owned by the test, so its effects can be
 * checked from outside after the WebUI has taken it over.
 */
#include "content/public/browser/web_ui.h"

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_ui_controller.h"
#include "content/public/browser/web_ui_message_handler.h"
#include "gtest/gtest.h"

namespace content {
namespace {

class TestBrowserContext : public BrowserContext {
 public:
  base::FilePath GetPath() const override { return base::FilePath(); }
  bool IsOffTheRecord() const override { return false; }
};

// Records the first argument of each "ping" it receives.
class PingHandler : public WebUIMessageHandler {
 public:
  // |received| is not owned and must be alive whenever a "ping" arrives.
  explicit PingHandler(std::vector<std::string>* received)
      : received_(received) {}

  void RegisterMessages() override {
    // Unretained adds no ownership. It holds here because the WebUI owns this handler and destroys
    // its callbacks before its handlers.
    web_ui()->RegisterMessageCallback(
        "ping",
        base::BindRepeating(&PingHandler::HandlePing, base::Unretained(this)));
  }

 private:
  void HandlePing(const base::Value::List& args) {
    // Needs a string as first argument: GetIfString() returns null for other types.
    received_->push_back(*args[0].GetIfString());
  }

  std::vector<std::string>* const received_;
};

TEST(WebUITest, MessagesReachTheHandlerThatRegisteredThem) {
  TestBrowserContext context;
  WebUI web_ui(&context);
  EXPECT_EQ(&context, web_ui.GetBrowserContext());
  EXPECT_EQ(nullptr, web_ui.GetWebContents());

  std::vector<std::string> received;
  auto handler = std::make_unique<PingHandler>(&received);
  // Kept because the move empties |handler|; the object itself stays at the same address inside
  // the WebUI.
  PingHandler* handler_ptr = handler.get();
  web_ui.AddMessageHandler(std::move(handler));
  EXPECT_EQ(&web_ui, handler_ptr->web_ui());

  base::Value::List args;
  args.Append("one");
  EXPECT_TRUE(web_ui.ProcessWebUIMessage("ping", args));
  // Neither a name in other case nor an unknown one reaches the handler, so |received| holds the
  // single "one" below.
  EXPECT_FALSE(web_ui.ProcessWebUIMessage("Ping", args));
  EXPECT_FALSE(web_ui.ProcessWebUIMessage("pong", args));
  EXPECT_EQ(std::vector<std::string>{"one"}, received);

  // A later registration for the same message takes its place.
  int replaced_calls = 0;
  // The lambda captures nothing, as BindRepeating requires, and gets the counter as a bound
  // argument.
  web_ui.RegisterMessageCallback(
      "ping", base::BindRepeating(
                  [](int* calls, const base::Value::List&) { ++*calls; },
                  &replaced_calls));
  EXPECT_TRUE(web_ui.ProcessWebUIMessage("ping", args));
  EXPECT_EQ(1, replaced_calls);
  // Still one entry: the second "ping" ran only the new callback, though the handler is still
  // owned by the WebUI.
  EXPECT_EQ(1u, received.size());
}

TEST(WebUITest, OwnsItsController) {
  TestBrowserContext context;
  WebUI web_ui(&context);
  EXPECT_EQ(nullptr, web_ui.GetController());
  auto controller = std::make_unique<WebUIController>(&web_ui);
  // Taken before the move, to check that the very same object comes back.
  WebUIController* controller_ptr = controller.get();
  web_ui.SetController(std::move(controller));
  EXPECT_EQ(controller_ptr, web_ui.GetController());
  EXPECT_EQ(&web_ui, controller_ptr->web_ui());
}

}  // namespace
}  // namespace content
