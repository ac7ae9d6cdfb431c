#ifndef COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINE_UTILS_H_
#define COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINE_UTILS_H_

#include "components/search_engines/search_engine_type.h"

class GURL;

namespace SearchEngineUtils {

// SEARCH_ENGINE_GOOGLE for an address on a Google domain; else the type of
// the first prepopulated engine (in kAllEngines order) whose search address
// or one of whose alternate addresses is on the same domain or host as
// |url|; else SEARCH_ENGINE_OTHER.
SearchEngineType GetEngineType(const GURL& url);

}  // namespace SearchEngineUtils

#endif  // COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINE_UTILS_H_
