// Registrable domains ("example.co.uk" for "www.example.co.uk"). The host
// keeps no public-suffix list: a registry is the last label, or the last two
// when a two-letter country label follows one of the common second-level
// labels ("co", "com", "net", "org", "gov", "edu", "ac", "ne", "or", "go").
#ifndef NET_BASE_REGISTRY_CONTROLLED_DOMAINS_REGISTRY_CONTROLLED_DOMAIN_H_
#define NET_BASE_REGISTRY_CONTROLLED_DOMAINS_REGISTRY_CONTROLLED_DOMAIN_H_

#include <string>
#include <string_view>

class GURL;

namespace net::registry_controlled_domains {

enum PrivateRegistryFilter {
  EXCLUDE_PRIVATE_REGISTRIES,
  INCLUDE_PRIVATE_REGISTRIES,
};

// The registry and the one label before it, in lower case; empty for an IP
// address, a host that is only a registry, or an empty host.
std::string GetDomainAndRegistry(std::string_view host,
                                 PrivateRegistryFilter filter);

// The hosts are equal, or both have the same registrable domain.
bool SameDomainOrHost(const GURL& gurl1,
                      const GURL& gurl2,
                      PrivateRegistryFilter filter);

}  // namespace net::registry_controlled_domains

#endif  // NET_BASE_REGISTRY_CONTROLLED_DOMAINS_REGISTRY_CONTROLLED_DOMAIN_H_
