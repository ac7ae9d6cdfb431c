// The search engines the browser knows before the user adds any.
#ifndef COMPONENTS_SEARCH_ENGINES_PREPOPULATED_ENGINES_H_
#define COMPONENTS_SEARCH_ENGINES_PREPOPULATED_ENGINES_H_

#include <cstddef>

#include "components/search_engines/search_engine_type.h"

namespace TemplateURLPrepopulateData {

struct PrepopulatedEngine {
  const char16_t* name;
  const char16_t* keyword;
  const char* favicon_url;
  const char* search_url;
  const char* encoding;
  // Null for none.
  const char* suggest_url;
  // Null for none.
  const char* new_tab_url;
  const char* const* alternate_urls;
  size_t alternate_urls_size;
  SearchEngineType type;
  int id;
};

extern const PrepopulatedEngine baidu;
extern const PrepopulatedEngine bing;
extern const PrepopulatedEngine coccoc;
extern const PrepopulatedEngine google;
extern const PrepopulatedEngine so_360;
extern const PrepopulatedEngine sogou;
extern const PrepopulatedEngine yahoo;
extern const PrepopulatedEngine yahoo_hk;
extern const PrepopulatedEngine yahoo_jp;
extern const PrepopulatedEngine yahoo_sg;
extern const PrepopulatedEngine yahoo_tw;

// Every prepopulated engine; an address's engine type is that of the first
// entry on its domain.
extern const PrepopulatedEngine* const kAllEngines[];
extern const size_t kAllEnginesLength;

}  // namespace TemplateURLPrepopulateData

#endif  // COMPONENTS_SEARCH_ENGINES_PREPOPULATED_ENGINES_H_
