// A search engine as the browser uses it: its record and the addresses
// made from it.
#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_

#include <string>
#include <vector>

#include "components/search_engines/search_engine_type.h"
#include "components/search_engines/template_url_data.h"
#include "url/gurl.h"

class SearchTermsData;
class TemplateURL;

// One address template of an engine. Placeholders: "{searchTerms}" (the
// terms, escaped as a query value: a space is "+" in the query and the
// fragment, "%20" before them), "{inputEncoding}" and "{google:baseURL}";
// an unknown optional one ("{name?}") is dropped, any other kept as written.
class TemplateURLRef {
 public:
  enum Type { SEARCH, SUGGEST, NEW_TAB };

  struct SearchTermsArgs {
    explicit SearchTermsArgs(const std::u16string& search_terms);
    std::u16string search_terms;
  };

  TemplateURLRef(const TemplateURL* owner, Type type);

  // The template as stored.
  const std::string& GetURL() const;

  // The template names a valid URL once its placeholders are filled.
  bool IsValid(const SearchTermsData& search_terms_data) const;
  // Valid, and a "{searchTerms}" of it is filled in.
  bool SupportsReplacement(const SearchTermsData& search_terms_data) const;

  // The address with every placeholder filled; empty when the template is.
  std::string ReplaceSearchTerms(
      const SearchTermsArgs& search_terms_args,
      const SearchTermsData& search_terms_data) const;

 private:
  const TemplateURL* const owner_;
  const Type type_;
};

class TemplateURL {
 public:
  explicit TemplateURL(const TemplateURLData& data);
  TemplateURL(const TemplateURL&) = delete;
  TemplateURL& operator=(const TemplateURL&) = delete;
  ~TemplateURL();

  const TemplateURLData& data() const { return data_; }
  const std::u16string& short_name() const { return data_.short_name(); }
  const std::u16string& keyword() const { return data_.keyword(); }
  const std::string& url() const { return data_.url(); }
  const std::string& suggestions_url() const { return data_.suggestions_url; }
  const std::string& new_tab_url() const { return data_.new_tab_url; }
  const GURL& favicon_url() const { return data_.favicon_url; }
  const std::vector<std::string>& alternate_urls() const {
    return data_.alternate_urls;
  }
  const std::vector<std::string>& input_encodings() const {
    return data_.input_encodings;
  }
  int prepopulate_id() const { return data_.prepopulate_id; }
  TemplateURLID id() const { return data_.id; }
  bool safe_for_autoreplace() const { return data_.safe_for_autoreplace; }

  const TemplateURLRef& url_ref() const { return url_ref_; }
  const TemplateURLRef& suggestions_url_ref() const {
    return suggestions_url_ref_;
  }
  const TemplateURLRef& new_tab_url_ref() const { return new_tab_url_ref_; }

  // The kind of engine the search address belongs to
  // (SearchEngineUtils::GetEngineType); computed on the first call and kept.
  SearchEngineType GetEngineType(
      const SearchTermsData& search_terms_data) const;

 private:
  friend class TemplateURLService;

  TemplateURLData data_;
  TemplateURLRef url_ref_;
  TemplateURLRef suggestions_url_ref_;
  TemplateURLRef new_tab_url_ref_;
  mutable SearchEngineType engine_type_ = SEARCH_ENGINE_UNKNOWN;
};

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_H_
