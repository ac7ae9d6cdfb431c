#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_ID_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_ID_H_

#include <cstdint>

// The id a TemplateURLService gives each engine it holds; 0 for none.
using TemplateURLID = int64_t;
inline constexpr TemplateURLID kInvalidTemplateURLID = 0;

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_ID_H_
