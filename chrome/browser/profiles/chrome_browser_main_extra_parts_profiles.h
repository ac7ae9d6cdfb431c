// Makes every factory of the services that a profile owns, so that their
// preferences are registered.
#ifndef CHROME_BROWSER_PROFILES_CHROME_BROWSER_MAIN_EXTRA_PARTS_PROFILES_H_
#define CHROME_BROWSER_PROFILES_CHROME_BROWSER_MAIN_EXTRA_PARTS_PROFILES_H_

class ChromeBrowserMainExtraPartsProfiles {
 public:
  static void EnsureBrowserContextKeyedServiceFactoriesBuilt();
};

#endif  // CHROME_BROWSER_PROFILES_CHROME_BROWSER_MAIN_EXTRA_PARTS_PROFILES_H_
