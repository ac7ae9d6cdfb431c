// Loads addresses into its tab. There is no renderer: a load commits at once.
#ifndef CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
#define CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_

#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace content {

class WebContents;

class NavigationController {
 public:
  struct LoadURLParams {
    explicit LoadURLParams(const GURL& url);
    LoadURLParams(const LoadURLParams& other);
    LoadURLParams& operator=(const LoadURLParams& other);
    ~LoadURLParams();

    GURL url;
    ui::PageTransition transition_type = ui::PAGE_TRANSITION_LINK;
  };

  explicit NavigationController(WebContents* web_contents);
  NavigationController(const NavigationController&) = delete;
  NavigationController& operator=(const NavigationController&) = delete;
  ~NavigationController();

  // Commits |params.url| in the tab; an invalid address is refused (logged)
  // and the tab keeps its page. Returns whether the load committed.
  bool LoadURLWithParams(const LoadURLParams& params);

 private:
  WebContents* const web_contents_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
