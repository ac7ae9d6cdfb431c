/*
 * Recognizes Google addresses by the shape of the host name, not from a list of domains.
 * IsGoogleDomainUrl() settles validity, scheme and port, then leaves the host to
 * IsGoogleHostname(), which tries "google." at label starts and has IsGoogleSuffix() judge
 * everything after it. The language parameter is added independently of these checks.
 */
#include "components/google/core/common/google_util.h"

#include "base/strings/string_util.h"
#include "net/base/url_util.h"

namespace google_util {

namespace {

// Tests the form only, so "zz" passes though "c0" doesn't. Capitals fail too, which is why the
// host is lower-cased beforehand.
bool IsCountryLabel(std::string_view label) {
  return label.size() == 2 && base::ToLowerASCII(label) == label &&
         label.find_first_of("0123456789-") == std::string_view::npos;
}

// "com", "xx", "co.xx" or "com.xx".
bool IsGoogleSuffix(std::string_view suffix) {
  if (suffix == "com" || IsCountryLabel(suffix))
    return true;
  for (std::string_view second : {"co.", "com."}) {
    // The remainder must be the country label alone: "com.hk" leaves "hk", while
    // "com.evil.example" leaves "evil.example" and fails.
    if (suffix.starts_with(second))
      return IsCountryLabel(suffix.substr(second.size()));
  }
  return false;
}

}  // namespace

GURL AppendGoogleLocaleParam(const GURL& url,
                             const std::string& application_locale) {
  return net::AppendQueryParameter(url, "hl", application_locale);
}

bool IsGoogleHostname(std::string_view host,
                      SubdomainPermission subdomain_permission) {
  const std::string lower = base::ToLowerASCII(host);
  std::string_view rest = lower;
  if (rest.ends_with('.'))
    rest.remove_suffix(1);
  constexpr std::string_view kGoogle = "google.";
  // Each label start where "google." may stand.
  for (size_t at = 0; at < rest.size();) {
    const bool allowed_prefix = at == 0 ||
                                subdomain_permission == ALLOW_SUBDOMAIN ||
                                rest.substr(0, at) == "www.";
    if (allowed_prefix && rest.substr(at).starts_with(kGoogle) &&
        IsGoogleSuffix(rest.substr(at + kGoogle.size()))) {
      return true;
    }
    // On to the next label: "a.b.google.co.uk" is tried at 0, 2 and 4, where it matches.
    // "notgoogle.com" is tried at 0 and 10 only, so the "google" inside the label isn't seen.
    const size_t dot = rest.find('.', at);
    if (dot == std::string_view::npos)
      break;
    at = dot + 1;
  }
  return false;
}

bool IsGoogleDomainUrl(const GURL& url,
                       SubdomainPermission subdomain_permission,
                       PortPermission port_permission) {
  if (!url.is_valid() || !url.SchemeIsHTTPOrHTTPS())
    return false;
  if (port_permission == DISALLOW_NON_STANDARD_PORTS && !url.port().empty())
    return false;
  return IsGoogleHostname(url.host(), subdomain_permission);
}

}  // namespace google_util
