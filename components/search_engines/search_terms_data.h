// The values a search address's placeholders take apart from the search
// terms. Tests may derive to fix them.
#ifndef COMPONENTS_SEARCH_ENGINES_SEARCH_TERMS_DATA_H_
#define COMPONENTS_SEARCH_ENGINES_SEARCH_TERMS_DATA_H_

#include <string>

class SearchTermsData {
 public:
  SearchTermsData() = default;
  SearchTermsData(const SearchTermsData&) = delete;
  SearchTermsData& operator=(const SearchTermsData&) = delete;
  virtual ~SearchTermsData() = default;

  // "{google:baseURL}": the Google site's base address, ending in "/".
  virtual std::string GoogleBaseURLValue() const;
  // The interface language, such as "en-US".
  virtual std::string GetApplicationLocale() const;
};

#endif  // COMPONENTS_SEARCH_ENGINES_SEARCH_TERMS_DATA_H_
