// Query parameters that the platform adds to addresses of its own services.
#ifndef COMPONENTS_GOOGLE_CORE_COMMON_GOOGLE_UTIL_H_
#define COMPONENTS_GOOGLE_CORE_COMMON_GOOGLE_UTIL_H_

#include <string>

#include "url/gurl.h"

namespace google_util {

// |url| with the interface language |application_locale| added as the query
// parameter "hl".
GURL AppendGoogleLocaleParam(const GURL& url,
                             const std::string& application_locale);

}  // namespace google_util

#endif  // COMPONENTS_GOOGLE_CORE_COMMON_GOOGLE_UTIL_H_
