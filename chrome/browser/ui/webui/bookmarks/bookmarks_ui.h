// The bookmarks page, chrome://bookmarks/.
#ifndef CHROME_BROWSER_UI_WEBUI_BOOKMARKS_BOOKMARKS_UI_H_
#define CHROME_BROWSER_UI_WEBUI_BOOKMARKS_BOOKMARKS_UI_H_

#include "content/public/browser/web_ui_controller.h"

class BookmarksUI : public content::WebUIController {
 public:
  // Makes the page's data source "bookmarks" anew.
  explicit BookmarksUI(content::WebUI* web_ui);
  BookmarksUI(const BookmarksUI&) = delete;
  BookmarksUI& operator=(const BookmarksUI&) = delete;
  ~BookmarksUI() override;
};

#endif  // CHROME_BROWSER_UI_WEBUI_BOOKMARKS_BOOKMARKS_UI_H_
