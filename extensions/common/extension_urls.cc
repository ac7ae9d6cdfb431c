/*
 * Builds the store's category address and tags URLs with their source.
 */
#include "extensions/common/extension_urls.h"

#include "net/base/url_util.h"

namespace extension_urls {

namespace {

constexpr char kNewWebstoreLaunchURL[] = "https://addons.platform.example/";
constexpr char kExtensionsCategoryPath[] = "category/extensions";

}  // namespace

GURL GetWebstoreExtensionsCategoryURL() {
  // The base ends in a slash and the path starts without one, so joining them gives exactly one.
  return GURL(std::string(kNewWebstoreLaunchURL) + kExtensionsCategoryPath);
}

GURL AppendUtmSource(const GURL& url, std::string_view utm_source_value) {
  if (utm_source_value.empty())
    return url;
  return net::AppendQueryParameter(url, "utm_source", utm_source_value);
}

}  // namespace extension_urls
