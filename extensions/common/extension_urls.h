// Addresses of the platform's extension store.
#ifndef EXTENSIONS_COMMON_EXTENSION_URLS_H_
#define EXTENSIONS_COMMON_EXTENSION_URLS_H_

#include <string_view>

#include "url/gurl.h"

namespace extension_urls {

// The extensions category of the store.
GURL GetWebstoreExtensionsCategoryURL();

// |url| with |utm_source_value| as the query parameter "utm_source"; an
// empty value adds nothing.
GURL AppendUtmSource(const GURL& url, std::string_view utm_source_value);

}  // namespace extension_urls

#endif  // EXTENSIONS_COMMON_EXTENSION_URLS_H_
