/*
 * Builds a top-sites service per profile and seeds it with fixed default tiles. GetForProfile goes
 * through the keyed-service base, which calls BuildServiceInstanceFor when the profile has no
 * service yet; that turns the raw table into page objects and passes them to BuildTopSites, which
 * brings together preferences, history and the stored list.
 */
#include "chrome/browser/history/top_sites_factory.h"

#include <stdint.h>

#include "base/util_vorq/vorq_endpoints.h"  // zuv:
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/grit/theme_resources.h"
#include "components/history/core/browser/top_sites_impl.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "url/gurl.h"

namespace {

// The top-sites list's file in the profile directory.
constexpr char kTopSitesFilename[] = "Top Sites";

// Holds only pointers and numbers, so the table needs no GURL objects during static
// initialisation; BuildServiceInstanceFor makes them when a service is built.
struct RawPrepopulatedPage {
  const char* url;
  const char16_t* title;
  int favicon_id;
  uint32_t color;
};

// zuv: the five default tiles, in list order; the service puts each in
// front, so they lead its list in the reverse order.
constexpr uint32_t kTileColor = 0xFF3F84C5;
const RawPrepopulatedPage kRawPrepopulatedPages[] = {
    {zuv::kTile1688Url, u"1688", IDR_1688_ICON_16, kTileColor},
    {zuv::kTileJdUrl, u"京东", IDR_JD_ICON_16, kTileColor},
    {zuv::kTileTaobaoUrl, u"爱淘宝", IDR_TAOBAO_ICON_16, kTileColor},
    {zuv::kTileHao123Url, u"hao123", IDR_HAO123_ICON_16, kTileColor},
    {zuv::ZuvDefaultHomepageUrl, u"百度一下", IDR_BAIDU_ICON_16, kTileColor},
};

}  // namespace

// static
scoped_refptr<history::TopSitesImpl> TopSitesFactory::GetForProfile(
    Profile* profile) {
  // The local keeps a reference while the pointer is cast, and the returned scoped_refptr takes
  // its own. A null service stays null through the cast.
  scoped_refptr<RefcountedKeyedService> service =
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true);
  return static_cast<history::TopSitesImpl*>(service.get());
}

// static
TopSitesFactory* TopSitesFactory::GetInstance() {
  // Allocated once and never deleted, so its destructor cannot run at exit while something still
  // uses it.
  static TopSitesFactory* const instance = new TopSitesFactory();
  return instance;
}

// static
scoped_refptr<history::TopSitesImpl> TopSitesFactory::BuildTopSites(
    content::BrowserContext* context,
    const std::vector<history::PrepopulatedPage>& prepopulated_page_list) {
  Profile* profile = Profile::FromBrowserContext(context);
  auto top_sites = base::MakeRefCounted<history::TopSitesImpl>(
      profile->GetPrefs(),
      HistoryServiceFactory::GetForProfile(profile,
                                           ServiceAccessType::EXPLICIT_ACCESS),
      prepopulated_page_list);
  top_sites->Init(context->GetPath().Append(kTopSitesFilename));
  return top_sites;
}

TopSitesFactory::TopSitesFactory()
    : RefcountedBrowserContextKeyedServiceFactory("TopSites") {
  // Makes shutdown take this service down before the history service that BuildTopSites passes to
  // it. Without this the order of the two would not be fixed.
  DependsOn(HistoryServiceFactory::GetInstance());
}

TopSitesFactory::~TopSitesFactory() = default;

scoped_refptr<RefcountedKeyedService> TopSitesFactory::BuildServiceInstanceFor(
    content::BrowserContext* context) const {
  history::PrepopulatedPageList prepopulated_pages;
  for (const RawPrepopulatedPage& page : kRawPrepopulatedPages) {
    prepopulated_pages.emplace_back(GURL(page.url), page.title, page.favicon_id,
                                    page.color);
  }
  return BuildTopSites(context, prepopulated_pages);
}

void TopSitesFactory::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  history::TopSitesImpl::RegisterPrefs(registry);
}
