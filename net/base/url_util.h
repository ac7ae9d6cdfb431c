// Helpers that change the query of a URL.
#ifndef NET_BASE_URL_UTIL_H_
#define NET_BASE_URL_UTIL_H_

#include <string_view>

#include "url/gurl.h"

namespace net {

// |url| with "name=value" added at the end of its query, before any ref;
// name and value are escaped as query text (a space becomes '+'). An invalid
// |url| comes back unchanged.
GURL AppendQueryParameter(const GURL& url,
                          std::string_view name,
                          std::string_view value);

}  // namespace net

#endif  // NET_BASE_URL_UTIL_H_
