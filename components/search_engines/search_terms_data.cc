/*
 * Gives fixed defaults, google.com and "en", which derived classes may override.
 */
#include "components/search_engines/search_terms_data.h"

std::string SearchTermsData::GoogleBaseURLValue() const {
  return "https://www.google.com/";
}

std::string SearchTermsData::GetApplicationLocale() const {
  return "en";
}
