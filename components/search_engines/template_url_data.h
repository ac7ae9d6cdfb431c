// The stored record of one search engine.
#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_H_

#include <string>
#include <vector>

#include "components/search_engines/template_url_id.h"
#include "url/gurl.h"

struct TemplateURLData {
  TemplateURLData();
  TemplateURLData(const TemplateURLData& other);
  TemplateURLData& operator=(const TemplateURLData& other);
  ~TemplateURLData();

  // The name shown to the user.
  void SetShortName(const std::u16string& short_name);
  const std::u16string& short_name() const { return short_name_; }

  // What the user types to search with this engine; kept in lower case.
  void SetKeyword(const std::u16string& keyword);
  const std::u16string& keyword() const { return keyword_; }

  // The search address, with "{searchTerms}" where the terms go.
  void SetURL(const std::string& url);
  const std::string& url() const { return url_; }

  std::string suggestions_url;
  // The engine's own new-tab page; empty for none.
  std::string new_tab_url;
  GURL favicon_url;
  // Further search addresses of the engine.
  std::vector<std::string> alternate_urls;
  // The first is the encoding of "{inputEncoding}".
  std::vector<std::string> input_encodings;
  // The prepopulated engine this record came from; 0 for none.
  int prepopulate_id = 0;
  TemplateURLID id = kInvalidTemplateURLID;
  // Made by the browser rather than the user.
  bool safe_for_autoreplace = false;

 private:
  std::u16string short_name_;
  std::u16string keyword_;
  std::string url_;
};

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_H_
