#include "components/google/core/common/google_util.h"

#include "net/base/url_util.h"

namespace google_util {

GURL AppendGoogleLocaleParam(const GURL& url,
                             const std::string& application_locale) {
  return net::AppendQueryParameter(url, "hl", application_locale);
}

}  // namespace google_util
