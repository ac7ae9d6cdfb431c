/*
 * Classifies an address by the domain it is on, whatever its path or parameters. An address that
 * matches nothing, an invalid one included, ends up as SEARCH_ENGINE_OTHER.
 */
#include "components/search_engines/search_engine_utils.h"

#include "components/google/core/common/google_util.h"
#include "components/search_engines/prepopulated_engines.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

namespace SearchEngineUtils {

namespace {

bool SameDomain(const GURL& url, const char* engine_url) {
  return net::registry_controlled_domains::SameDomainOrHost(
      url, GURL(engine_url),
      net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
}

}  // namespace

SearchEngineType GetEngineType(const GURL& url) {
  // Covers the country domains, such as google.co.jp, that no table entry names.
  if (google_util::IsGoogleDomainUrl(url, google_util::ALLOW_SUBDOMAIN,
                                     google_util::ALLOW_NON_STANDARD_PORTS)) {
    return SEARCH_ENGINE_GOOGLE;
  }
  for (size_t i = 0; i < TemplateURLPrepopulateData::kAllEnginesLength; ++i) {
    const TemplateURLPrepopulateData::PrepopulatedEngine* engine =
        TemplateURLPrepopulateData::kAllEngines[i];
    if (SameDomain(url, engine->search_url))
      return engine->type;
    for (size_t j = 0; j < engine->alternate_urls_size; ++j) {
      if (SameDomain(url, engine->alternate_urls[j]))
        return engine->type;
    }
  }
  return SEARCH_ENGINE_OTHER;
}

}  // namespace SearchEngineUtils
