// "chrome://favicon/": the icon of a page, for the internal pages.
#ifndef CHROME_BROWSER_UI_WEBUI_FAVICON_SOURCE_H_
#define CHROME_BROWSER_UI_WEBUI_FAVICON_SOURCE_H_

#include <string>

#include "content/public/browser/url_data_source.h"

class GURL;
class Profile;

class FaviconSource : public content::URLDataSource {
 public:
  // |profile| outlives the source.
  explicit FaviconSource(Profile* profile);
  FaviconSource(const FaviconSource&) = delete;
  FaviconSource& operator=(const FaviconSource&) = delete;
  ~FaviconSource() override;

  // The favicon resource of the prepopulated page whose address equals
  // |page_url|, or -1.
  int GetPrepopulatedPageFaviconId(const GURL& page_url) const;

  // content::URLDataSource:
  std::string GetSource() override;
  // A prepopulated page's icon resource at the request's scale, else the
  // stored icon of the page, else nothing.
  void StartDataRequest(const GURL& url, GotDataCallback callback) override;
  std::string GetMimeType(const GURL& url) override;

 private:
  Profile* const profile_;
};

#endif  // CHROME_BROWSER_UI_WEBUI_FAVICON_SOURCE_H_
