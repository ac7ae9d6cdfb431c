/*
 * Answers requests for page icons with image bytes. StartDataRequest parses the address, looks for
 * a prepopulated page with a bundled icon and only then asks the favicon service. On each path the
 * callback runs exactly once, before the method returns.
 */
#include "chrome/browser/ui/webui/favicon_source.h"

#include <utility>

#include "chrome/browser/favicon/favicon_service_factory.h"
#include "chrome/browser/history/top_sites_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/webui_url_constants.h"
#include "components/favicon/core/favicon_service.h"
#include "components/favicon_base/favicon_url_parser.h"
#include "components/history/core/browser/top_sites_impl.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/resource/resource_scale_factor.h"
#include "url/gurl.h"

FaviconSource::FaviconSource(Profile* profile) : profile_(profile) {}

FaviconSource::~FaviconSource() = default;

int FaviconSource::GetPrepopulatedPageFaviconId(const GURL& page_url) const {
  // Off-the-record profiles are mapped to their original one, so both see the same prepopulated
  // pages.
  scoped_refptr<history::TopSitesImpl> top_sites =
      TopSitesFactory::GetForProfile(profile_->GetOriginalProfile());
  if (!top_sites)
    return -1;
  for (const history::PrepopulatedPage& page :
       top_sites->GetPrepopulatedPages()) {
    // Whole addresses are compared, so another query or an added fragment is no match.
    if (page_url == page.most_visited.url)
      return page.favicon_id;
  }
  return -1;
}

std::string FaviconSource::GetSource() {
  return chrome::kChromeUIFaviconHost;
}

void FaviconSource::StartDataRequest(const GURL& url,
                                     GotDataCallback callback) {
  chrome::ParsedFaviconPath parsed;
  // The order matters: the path is parsed only after scheme and host have matched, and the parsed
  // fields are used only if that succeeded.
  if (!url.SchemeIs(chrome::kChromeUIScheme) || url.host() != GetSource() ||
      !chrome::ParseFaviconPath(URLToRequestPath(url), &parsed)) {
    std::move(callback).Run(nullptr);
    return;
  }
  const int favicon_id = GetPrepopulatedPageFaviconId(parsed.page_url);
  if (favicon_id != -1) {
    // The scale comes from the request: "size/16@2x" loads the 200 percent variant of the
    // resource.
    std::move(callback).Run(
        ui::ResourceBundle::GetSharedInstance().LoadDataResourceBytesForScale(
            favicon_id,
            ui::GetSupportedResourceScaleFactor(parsed.device_scale_factor)));
    return;
  }
  favicon::FaviconService* favicon_service =
      FaviconServiceFactory::GetForProfile(profile_->GetOriginalProfile());
  // The stored icon is looked up by address alone; the requested scale is not passed on.
  std::move(callback).Run(
      favicon_service
          ? favicon_service->GetRawFaviconForPageURL(parsed.page_url)
          : nullptr);
}

std::string FaviconSource::GetMimeType(const GURL& url) {
  return "image/png";
}
