/*
 * Asks for each listed factory's singleton and drops the pointer, since building the factory is
 * the point. This has to happen before a profile's preferences are registered, or those of a
 * factory built later would not be among them.
 */
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"

#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "chrome/browser/favicon/favicon_service_factory.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/history/top_sites_factory.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/supervised_user/supervised_user_service_factory.h"

// static
void ChromeBrowserMainExtraPartsProfiles::
    EnsureBrowserContextKeyedServiceFactoriesBuilt() {
  BookmarkModelFactory::GetInstance();
  FaviconServiceFactory::GetInstance();
  HistoryServiceFactory::GetInstance();
  SupervisedUserServiceFactory::GetInstance();
  TemplateURLServiceFactory::GetInstance();
  TopSitesFactory::GetInstance();
}
