// "chrome://theme/": theme images by resource name, for the internal pages.
#ifndef CHROME_BROWSER_UI_WEBUI_THEME_SOURCE_H_
#define CHROME_BROWSER_UI_WEBUI_THEME_SOURCE_H_

#include <string>

#include "content/public/browser/url_data_source.h"

class ThemeSource : public content::URLDataSource {
 public:
  ThemeSource();
  ThemeSource(const ThemeSource&) = delete;
  ThemeSource& operator=(const ThemeSource&) = delete;
  ~ThemeSource() override;

  // content::URLDataSource:
  std::string GetSource() override;
  // Answers "chrome://theme/NAME" and "chrome://theme/NAME@Sx" (S is 1 or
  // 2): the image of the theme resource NAME at that scale. Nothing for an
  // unknown name or any other path, a query or a fragment included.
  void StartDataRequest(const GURL& url, GotDataCallback callback) override;
  std::string GetMimeType(const GURL& url) override;
};

#endif  // CHROME_BROWSER_UI_WEBUI_THEME_SOURCE_H_
