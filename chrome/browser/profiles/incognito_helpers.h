// Answers for a factory's GetBrowserContextToUse.
#ifndef CHROME_BROWSER_PROFILES_INCOGNITO_HELPERS_H_
#define CHROME_BROWSER_PROFILES_INCOGNITO_HELPERS_H_

namespace content {
class BrowserContext;
}  // namespace content

// An off-the-record profile shares its original profile's service.
content::BrowserContext* GetBrowserContextRedirectedInIncognito(
    content::BrowserContext* context);

// Every profile, off the record too, has a service of its own.
content::BrowserContext* GetBrowserContextOwnInstanceInIncognito(
    content::BrowserContext* context);

#endif  // CHROME_BROWSER_PROFILES_INCOGNITO_HELPERS_H_
