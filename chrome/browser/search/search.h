// The new-tab page of a profile and the tests around it.
#ifndef CHROME_BROWSER_SEARCH_SEARCH_H_
#define CHROME_BROWSER_SEARCH_SEARCH_H_

#include "url/gurl.h"

class Profile;
class TemplateURLService;

namespace content {
class BrowserContext;
}  // namespace content

namespace search {

// The service has a default search provider of the Google type.
bool DefaultSearchProviderIsGoogle(const TemplateURLService* service);
bool DefaultSearchProviderIsGoogle(Profile* profile);

// The address the profile's new tabs open; empty off the record.
GURL GetNewTabPageURL(Profile* profile);

// Rewrites "chrome://newtab" addresses to the profile's new-tab page when
// that is a valid address, and records the choice's state in the histogram
// "NewTabPage.URLState". True when |url| was rewritten.
bool HandleNewTabURLRewrite(GURL* url, content::BrowserContext* context);

// |url| is the profile's new-tab page (the same scheme, host and path).
bool IsInstantNTPURL(const GURL& url, Profile* profile);

}  // namespace search

#endif  // CHROME_BROWSER_SEARCH_SEARCH_H_
