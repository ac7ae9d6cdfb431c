// Engine records made from prepopulated entries and from dictionaries. A
// dictionary holds "name", "keyword", "search_url" (all required, not
// empty), and optionally "suggest_url", "new_tab_url", "favicon_url",
// "encoding", "alternate_urls" (a list of strings) and "id" (the
// prepopulated id).
#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_UTIL_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_UTIL_H_

#include <memory>

#include "base/values.h"

struct TemplateURLData;

namespace TemplateURLPrepopulateData {
struct PrepopulatedEngine;
}  // namespace TemplateURLPrepopulateData

std::unique_ptr<TemplateURLData> TemplateURLDataFromPrepopulatedEngine(
    const TemplateURLPrepopulateData::PrepopulatedEngine& engine);

// Null when a required key is missing or empty.
std::unique_ptr<TemplateURLData> TemplateURLDataFromDictionary(
    const base::Value::Dict& dict);

base::Value::Dict TemplateURLDataToDictionary(const TemplateURLData& data);

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_UTIL_H_
