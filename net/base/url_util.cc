/*
 * Rebuilds the URL text with one more query pair and parses it again.
 */
#include "net/base/url_util.h"

#include <string>

#include "base/strings/escape.h"

namespace net {

GURL AppendQueryParameter(const GURL& url,
                          std::string_view name,
                          std::string_view value) {
  if (!url.is_valid())
    return url;
  // A canonical spec holds no '#' before its ref.
  const std::string& spec = url.spec();
  // Without a ref this is npos, and substr() then copies the whole spec.
  const size_t hash = spec.find('#');
  std::string result = spec.substr(0, hash);
  // A bare "?" counts as a query but an empty one, so it gets neither '?' nor '&'.
  if (!url.has_query())
    result += '?';
  else if (!url.query().empty())
    result += '&';
  result += base::EscapeQueryParamValue(name, /*use_plus=*/true);
  result += '=';
  result += base::EscapeQueryParamValue(value, /*use_plus=*/true);
  if (hash != std::string::npos)
    result += spec.substr(hash);
  return GURL(result);
}

}  // namespace net
