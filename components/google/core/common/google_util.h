// The platform's own service addresses: their hosts and the query
// parameters it adds to them.
#ifndef COMPONENTS_GOOGLE_CORE_COMMON_GOOGLE_UTIL_H_
#define COMPONENTS_GOOGLE_CORE_COMMON_GOOGLE_UTIL_H_

#include <string>
#include <string_view>

#include "url/gurl.h"

namespace google_util {

// |url| with the interface language |application_locale| added as the query
// parameter "hl".
GURL AppendGoogleLocaleParam(const GURL& url,
                             const std::string& application_locale);

enum SubdomainPermission {
  ALLOW_SUBDOMAIN,
  DISALLOW_SUBDOMAIN,
};

enum PortPermission {
  ALLOW_NON_STANDARD_PORTS,
  DISALLOW_NON_STANDARD_PORTS,
};

// |host| is "google." followed by "com", a two-letter country label, or
// "co." or "com." and a two-letter country label ("google.co.jp"); before
// it only "www." or, with ALLOW_SUBDOMAIN, any subdomain.
bool IsGoogleHostname(std::string_view host,
                      SubdomainPermission subdomain_permission);

// An http or https |url| on a Google host (see IsGoogleHostname), on the
// scheme's default port unless |port_permission| allows others.
bool IsGoogleDomainUrl(const GURL& url,
                       SubdomainPermission subdomain_permission,
                       PortPermission port_permission);

}  // namespace google_util

#endif  // COMPONENTS_GOOGLE_CORE_COMMON_GOOGLE_UTIL_H_
