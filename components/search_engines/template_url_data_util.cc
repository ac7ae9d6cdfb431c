/*
 * Converts engine records between three forms: the constant prepopulated entries, the
 * TemplateURLData used at run time, and dictionaries that can be kept in prefs. Reading and
 * writing dictionaries share one set of keys, so what one writes the other finds. The run-time id
 * and safe_for_autoreplace are not written, and a record read back has their defaults.
 */
#include "components/search_engines/template_url_data_util.h"

#include "base/strings/utf_string_conversions.h"
#include "components/search_engines/prepopulated_engines.h"
#include "components/search_engines/template_url_data.h"

namespace {

// Overrides kept in prefs are read by these names; renaming a required one would make existing
// entries be skipped.
constexpr char kName[] = "name";
constexpr char kKeyword[] = "keyword";
constexpr char kSearchURL[] = "search_url";
constexpr char kSuggestURL[] = "suggest_url";
constexpr char kNewTabURL[] = "new_tab_url";
constexpr char kFaviconURL[] = "favicon_url";
constexpr char kEncoding[] = "encoding";
constexpr char kAlternateURLs[] = "alternate_urls";
constexpr char kId[] = "id";

}  // namespace

std::unique_ptr<TemplateURLData> TemplateURLDataFromPrepopulatedEngine(
    const TemplateURLPrepopulateData::PrepopulatedEngine& engine) {
  auto data = std::make_unique<TemplateURLData>();
  data->SetShortName(engine.name);
  data->SetKeyword(engine.keyword);
  data->SetURL(engine.search_url);
  // A std::string must not be built from a null pointer, so null becomes the empty string, which
  // means none in the record.
  data->suggestions_url = engine.suggest_url ? engine.suggest_url : "";
  data->new_tab_url = engine.new_tab_url ? engine.new_tab_url : "";
  data->favicon_url = GURL(engine.favicon_url);
  // For a null array the size is 0, which makes this an empty range.
  data->alternate_urls.assign(
      engine.alternate_urls,
      engine.alternate_urls + engine.alternate_urls_size);
  data->input_encodings.push_back(engine.encoding);
  data->prepopulate_id = engine.id;
  data->safe_for_autoreplace = true;
  return data;
}

std::unique_ptr<TemplateURLData> TemplateURLDataFromDictionary(
    const base::Value::Dict& dict) {
  const std::string* name = dict.FindString(kName);
  const std::string* keyword = dict.FindString(kKeyword);
  const std::string* search_url = dict.FindString(kSearchURL);
  // FindString also gives null for a value that is not a string, so a wrong type counts as
  // missing.
  if (!name || name->empty() || !keyword || keyword->empty() || !search_url ||
      search_url->empty()) {
    return nullptr;
  }
  auto data = std::make_unique<TemplateURLData>();
  data->SetShortName(base::UTF8ToUTF16(*name));
  data->SetKeyword(base::UTF8ToUTF16(*keyword));
  data->SetURL(*search_url);
  if (const std::string* value = dict.FindString(kSuggestURL))
    data->suggestions_url = *value;
  if (const std::string* value = dict.FindString(kNewTabURL))
    data->new_tab_url = *value;
  if (const std::string* value = dict.FindString(kFaviconURL))
    data->favicon_url = GURL(*value);
  if (const std::string* value = dict.FindString(kEncoding))
    data->input_encodings.push_back(*value);
  // Elements that are not strings are skipped and the rest kept.
  if (const base::Value::List* urls = dict.FindList(kAlternateURLs)) {
    for (const base::Value& url : *urls) {
      if (url.is_string())
        data->alternate_urls.push_back(url.GetString());
    }
  }
  // A missing id reads as 0, the value for an engine that is not prepopulated.
  data->prepopulate_id = dict.FindInt(kId).value_or(0);
  return data;
}

base::Value::Dict TemplateURLDataToDictionary(const TemplateURLData& data) {
  base::Value::Dict dict;
  dict.Set(kName, data.short_name());
  dict.Set(kKeyword, data.keyword());
  dict.Set(kSearchURL, data.url());
  // Optional fields are left out when empty; reading then leaves them at their empty defaults.
  if (!data.suggestions_url.empty())
    dict.Set(kSuggestURL, data.suggestions_url);
  if (!data.new_tab_url.empty())
    dict.Set(kNewTabURL, data.new_tab_url);
  if (data.favicon_url.is_valid())
    dict.Set(kFaviconURL, data.favicon_url.spec());
  // Only the first encoding is kept, the one "{inputEncoding}" is filled with.
  if (!data.input_encodings.empty())
    dict.Set(kEncoding, data.input_encodings[0]);
  if (!data.alternate_urls.empty()) {
    base::Value::List urls;
    for (const std::string& url : data.alternate_urls)
      urls.Append(url);
    dict.Set(kAlternateURLs, std::move(urls));
  }
  if (data.prepopulate_id)
    dict.Set(kId, data.prepopulate_id);
  return dict;
}
