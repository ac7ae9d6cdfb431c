/*
 * Decides which page a new tab shows and rewrites the generic new-tab address to it.
 * NewTabURLDetails::ForProfile makes the choice from the profile's default search provider and
 * pairs the address with a state saying why. GetNewTabPageURL returns just the address,
 * HandleNewTabURLRewrite also records the state, and IsInstantNTPURL compares a given address with
 * the same choice. Nothing is cached, so a changed default provider takes effect on the next call.
 */
#include "chrome/browser/search/search.h"

#include <string>

#include "base/metrics/histogram_functions.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/search_engines/ui_thread_search_terms_data.h"
#include "chrome/browser/supervised_user/supervised_user_service_factory.h"
#include "chrome/common/webui_url_constants.h"
#include "components/search_engines/search_engine_type.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "components/supervised_user/core/browser/supervised_user_preferences.h"
#include "components/supervised_user/core/browser/supervised_user_service.h"
#include "components/supervised_user/core/browser/supervised_user_url_filter.h"

namespace search {

namespace {

// zuv: the query of the new-tab page's Baidu variant.
constexpr char kBaiduNewTabPageQuery[] = "?page=baidu";

// How the new-tab page was chosen; recorded in "NewTabPage.URLState".
enum NewTabURLState {
  // The local page for Google, or the provider's own page.
  NEW_TAB_URL_VALID = 0,
  // No search service or no default provider.
  NEW_TAB_URL_BAD = 1,
  // The one state that comes with an empty address, so the rewrite leaves the generic new-tab
  // address as it is.
  NEW_TAB_URL_INCOGNITO = 2,
  // The provider's own page is not a valid address.
  NEW_TAB_URL_NOT_SET = 3,
  // The provider's own page is not on a cryptographic scheme.
  NEW_TAB_URL_INSECURE = 4,
  // The provider's own page is blocked for the supervised profile.
  NEW_TAB_URL_BLOCKED = 6,
  NEW_TAB_URL_MAX = NEW_TAB_URL_BLOCKED,
};

// Blocks only on an explicit kBlock from the filter. A profile without parental controls, or one
// without the service, is allowed.
bool IsURLAllowedForSupervisedUser(const GURL& url, Profile* profile) {
  if (!supervised_user::IsSubjectToParentalControls(*profile->GetPrefs()))
    return true;
  supervised_user::SupervisedUserService* service =
      SupervisedUserServiceFactory::GetForProfile(profile);
  return !service || service->GetURLFilter()->GetFilteringBehaviorForURL(url) !=
                         supervised_user::FilteringBehavior::kBlock;
}

// zuv: a provider of the Baidu engine type.
bool IsBaiduProvider(const TemplateURLService* service,
                     const TemplateURL* provider) {
  // The service is used only when a provider exists. The provider comes from that service, so a
  // null service never gets this far.
  return provider && provider->GetEngineType(service->search_terms_data()) ==
                         SEARCH_ENGINE_BAIDU;
}

// zuv: the Baidu variant of the platform's own new-tab page.
std::string BaiduNewTabPageURL() {
  return std::string(chrome::kChromeUINewTabPageURL) + kBaiduNewTabPageQuery;
}

// An address and the reason for it, fixed at construction so the two cannot drift apart.
struct NewTabURLDetails {
  NewTabURLDetails(const GURL& url, NewTabURLState state)
      : url(url), state(state) {}

  static NewTabURLDetails ForProfile(Profile* profile) {
    // Comes first, so no search service is looked up for an off-the-record profile.
    if (profile->IsOffTheRecord())
      return NewTabURLDetails(GURL(), NEW_TAB_URL_INCOGNITO);

    TemplateURLService* service =
        TemplateURLServiceFactory::GetForProfile(profile);
    const bool default_is_google = DefaultSearchProviderIsGoogle(service);
    const TemplateURL* provider =
        service ? service->GetDefaultSearchProvider() : nullptr;

    // The local page is worked out before the checks because each failing check falls back to it.
    // The third-party page is the default, and Google and Baidu replace it with the platform's own
    // page, Baidu with a query added.
    std::string local_url_text = chrome::kChromeUINewTabPageThirdPartyURL;
    if (default_is_google) {
      local_url_text = chrome::kChromeUINewTabPageURL;
    } else if (IsBaiduProvider(service, provider)) {  // zuv:
      local_url_text = BaiduNewTabPageURL();          // zuv:
    }
    const GURL local_url(local_url_text);

    if (default_is_google)
      return NewTabURLDetails(local_url, NEW_TAB_URL_VALID);
    // Also covers a missing service, because provider is null in that case.
    if (!provider)
      return NewTabURLDetails(local_url, NEW_TAB_URL_BAD);

    // The provider's address is a template, so its placeholders are filled in, here with empty
    // search terms, before it is parsed.
    const GURL search_provider_url(
        provider->new_tab_url_ref().ReplaceSearchTerms(
            TemplateURLRef::SearchTermsArgs(std::u16string()),
            UIThreadSearchTermsData()));
    // The checks run from the address itself to the profile's rules, and the first failure sets
    // the state. A Baidu provider without a valid page of its own ends here, with the local
    // address ending in "?page=baidu".
    if (!search_provider_url.is_valid())
      return NewTabURLDetails(local_url, NEW_TAB_URL_NOT_SET);
    if (!search_provider_url.SchemeIsCryptographic())
      return NewTabURLDetails(local_url, NEW_TAB_URL_INSECURE);
    if (!IsURLAllowedForSupervisedUser(search_provider_url, profile))
      return NewTabURLDetails(local_url, NEW_TAB_URL_BLOCKED);
    // A provider page that passes every check wins over the local one, for Baidu too.
    return NewTabURLDetails(search_provider_url, NEW_TAB_URL_VALID);
  }

  const GURL url;
  const NewTabURLState state;
};

}  // namespace

// A missing service or default provider counts as not Google.
bool DefaultSearchProviderIsGoogle(const TemplateURLService* service) {
  if (!service)
    return false;
  const TemplateURL* provider = service->GetDefaultSearchProvider();
  return provider && provider->GetEngineType(service->search_terms_data()) ==
                         SEARCH_ENGINE_GOOGLE;
}

bool DefaultSearchProviderIsGoogle(Profile* profile) {
  return DefaultSearchProviderIsGoogle(
      TemplateURLServiceFactory::GetForProfile(profile));
}

GURL GetNewTabPageURL(Profile* profile) {
  return NewTabURLDetails::ForProfile(profile).url;
}

// Returns true only when *url was replaced; on false the caller's address is unchanged.
bool HandleNewTabURLRewrite(GURL* url, content::BrowserContext* context) {
  // Other addresses leave before the profile is examined, so the histogram counts only new-tab
  // requests.
  if (!url->SchemeIs(chrome::kChromeUIScheme) ||
      url->host() != chrome::kChromeUINewTabHost) {
    return false;
  }
  const NewTabURLDetails details =
      NewTabURLDetails::ForProfile(Profile::FromBrowserContext(context));
  // Recorded before the validity check, so incognito tabs are counted although their address is
  // not rewritten.
  base::UmaHistogramEnumeration("NewTabPage.URLState", details.state,
                                NEW_TAB_URL_MAX);
  if (details.url.is_valid()) {
    *url = details.url;
    return true;
  }
  return false;
}

// Compares scheme, host and path but not the query, so with the Baidu variant chosen, the same
// page without "?page=baidu" matches too.
bool IsInstantNTPURL(const GURL& url, Profile* profile) {
  if (!url.is_valid())
    return false;
  const GURL new_tab_url = GetNewTabPageURL(profile);
  // The validity check makes this false for off-the-record profiles, whose new-tab address is
  // empty.
  return new_tab_url.is_valid() && url.scheme() == new_tab_url.scheme() &&
         url.host() == new_tab_url.host() && url.path() == new_tab_url.path();
}

}  // namespace search
