/*
 * Implements the record's copying and its setters, which are the only way to change the private
 * name, keyword and search address.
 */
#include "components/search_engines/template_url_data.h"

#include <algorithm>

TemplateURLData::TemplateURLData() = default;

TemplateURLData::TemplateURLData(const TemplateURLData& other) = default;

TemplateURLData& TemplateURLData::operator=(const TemplateURLData& other) =
    default;

TemplateURLData::~TemplateURLData() = default;

void TemplateURLData::SetShortName(const std::u16string& short_name) {
  short_name_ = short_name;
}

void TemplateURLData::SetKeyword(const std::u16string& keyword) {
  keyword_ = keyword;
  // Only ASCII letters are lowered, so "Baidu.COM" becomes "baidu.com" and "百度" stays as it is,
  // independent of the locale.
  std::transform(keyword_.begin(), keyword_.end(), keyword_.begin(),
                 [](char16_t c) -> char16_t {
                   return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
                 });
}

void TemplateURLData::SetURL(const std::string& url) {
  url_ = url;
}
