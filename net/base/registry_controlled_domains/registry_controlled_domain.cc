/*
 * Derives a host's registrable domain from its labels alone and uses it to compare two URLs. An
 * empty result means that there is no such domain, and the comparison must not take two empty
 * results for a match.
 */
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

#include <algorithm>
#include <vector>

#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "url/gurl.h"

namespace net::registry_controlled_domains {

namespace {

constexpr std::string_view kSecondLevelLabels[] = {
    "ac", "co", "com", "edu", "go", "gov", "ne", "net", "or", "org"};

bool IsIPAddress(std::string_view host) {
  if (host.starts_with('['))
    return true;
  // Any run of digits and dots counts as an address, with no check of ranges or parts.
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return c == '.' || (c >= '0' && c <= '9');
  });
}

}  // namespace

std::string GetDomainAndRegistry(std::string_view host,
                                 PrivateRegistryFilter filter) {
  // Drops the root dot first; it would otherwise leave an empty last label and be rejected below.
  if (host.ends_with('.'))
    host.remove_suffix(1);
  if (IsIPAddress(host))
    return std::string();
  const std::vector<std::string_view> labels = base::SplitStringPiece(
      host, ".", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL);
  if (std::any_of(labels.begin(), labels.end(),
                  [](std::string_view label) { return label.empty(); })) {
    return std::string();
  }
  size_t registry_labels = 1;
  if (labels.size() >= 2 && labels.back().size() == 2) {
    // Lowered because the table is in lower case.
    const std::string second = base::ToLowerASCII(labels[labels.size() - 2]);
    if (std::find(std::begin(kSecondLevelLabels), std::end(kSecondLevelLabels),
                  second) != std::end(kSecondLevelLabels)) {
      registry_labels = 2;
    }
  }
  // "co.jp" has two labels, both registry. This check also keeps the subtraction below from
  // wrapping.
  if (labels.size() <= registry_labels)
    return std::string();
  std::string domain;
  // For "search.yahoo.co.jp", 4 - 2 - 1 starts at label 1 and gives "yahoo.co.jp".
  for (size_t i = labels.size() - registry_labels - 1; i < labels.size(); ++i) {
    if (!domain.empty())
      domain += '.';
    domain += labels[i];
  }
  return base::ToLowerASCII(domain);
}

bool SameDomainOrHost(const GURL& gurl1,
                      const GURL& gurl2,
                      PrivateRegistryFilter filter) {
  if (gurl1.host().empty() || gurl2.host().empty())
    return false;
  if (gurl1.host() == gurl2.host())
    return true;
  const std::string domain1 = GetDomainAndRegistry(gurl1.host(), filter);
  // Without the check for empty, two different IP addresses would match.
  return !domain1.empty() &&
         domain1 == GetDomainAndRegistry(gurl2.host(), filter);
}

}  // namespace net::registry_controlled_domains
