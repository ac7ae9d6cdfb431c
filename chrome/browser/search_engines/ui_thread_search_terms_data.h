// The search-terms data of the browser: the interface language of the
// browser process.
#ifndef CHROME_BROWSER_SEARCH_ENGINES_UI_THREAD_SEARCH_TERMS_DATA_H_
#define CHROME_BROWSER_SEARCH_ENGINES_UI_THREAD_SEARCH_TERMS_DATA_H_

#include <string>

#include "components/search_engines/search_terms_data.h"

class UIThreadSearchTermsData : public SearchTermsData {
 public:
  UIThreadSearchTermsData() = default;

  // SearchTermsData:
  std::string GetApplicationLocale() const override;
};

#endif  // CHROME_BROWSER_SEARCH_ENGINES_UI_THREAD_SEARCH_TERMS_DATA_H_
