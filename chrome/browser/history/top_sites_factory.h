// Factory of a profile's top-sites service.
#ifndef CHROME_BROWSER_HISTORY_TOP_SITES_FACTORY_H_
#define CHROME_BROWSER_HISTORY_TOP_SITES_FACTORY_H_

#include <vector>

#include "base/memory/scoped_refptr.h"
#include "components/history/core/browser/history_types.h"
#include "components/keyed_service/content/refcounted_browser_context_keyed_service_factory.h"

class Profile;

namespace history {
class TopSitesImpl;
}  // namespace history

class TopSitesFactory : public RefcountedBrowserContextKeyedServiceFactory {
 public:
  // The service of |profile|, built on first use; null for an
  // off-the-record profile.
  static scoped_refptr<history::TopSitesImpl> GetForProfile(Profile* profile);
  static TopSitesFactory* GetInstance();

  // The service for |context| with |prepopulated_page_list|, initialised
  // from the list stored in the context's directory.
  static scoped_refptr<history::TopSitesImpl> BuildTopSites(
      content::BrowserContext* context,
      const std::vector<history::PrepopulatedPage>& prepopulated_page_list);

  TopSitesFactory(const TopSitesFactory&) = delete;
  TopSitesFactory& operator=(const TopSitesFactory&) = delete;

 private:
  TopSitesFactory();
  ~TopSitesFactory() override;

  // RefcountedBrowserContextKeyedServiceFactory:
  scoped_refptr<RefcountedKeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

#endif  // CHROME_BROWSER_HISTORY_TOP_SITES_FACTORY_H_
