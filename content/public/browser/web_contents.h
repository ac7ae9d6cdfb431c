// The content of one tab: the address it shows and its title.
#ifndef CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
#define CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_

#include <memory>
#include <string>

#include "content/public/browser/navigation_controller.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace content {

class BrowserContext;
class WebUI;

class WebContents {
 public:
  struct CreateParams {
    explicit CreateParams(BrowserContext* context);

    BrowserContext* browser_context;
  };

  static std::unique_ptr<WebContents> Create(const CreateParams& params);

  WebContents(const WebContents&) = delete;
  WebContents& operator=(const WebContents&) = delete;
  ~WebContents();

  // The profile the tab belongs to.
  BrowserContext* GetBrowserContext() const { return browser_context_; }
  NavigationController& GetController() { return controller_; }

  // The committed address; empty before the first load.
  const GURL& GetLastCommittedURL() const { return url_; }
  // With loads committing at once, the same as the committed address.
  const GURL& GetVisibleURL() const { return url_; }
  const GURL& GetURL() const { return url_; }
  // The transition of the committed load.
  ui::PageTransition GetPageTransition() const { return transition_; }

  // The internal page the tab shows; null for other pages.
  WebUI* GetWebUI() const { return web_ui_.get(); }

  // The page's title, else the address.
  std::u16string GetTitle() const;
  // Sets the page's title, as a loaded page would; a load clears it.
  void SetTitle(const std::u16string& title) { title_ = title; }

 private:
  friend class NavigationController;

  explicit WebContents(BrowserContext* browser_context);

  void DidCommitNavigation(const GURL& url, ui::PageTransition transition);

  BrowserContext* const browser_context_;
  NavigationController controller_;
  GURL url_;
  ui::PageTransition transition_ = ui::PAGE_TRANSITION_LINK;
  std::u16string title_;
  std::unique_ptr<WebUI> web_ui_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
