/*
 * Turns a match type into a fixed lower-case name and keeps no state.
 */
#include "components/omnibox/browser/autocomplete_match_type.h"

// static
std::string AutocompleteMatchType::ToString(Type type) {
  switch (type) {
    case URL_WHAT_YOU_TYPED:
      return "url-what-you-typed";
    case HISTORY_URL:
      return "history-url";
    case HISTORY_TITLE:
      return "history-title";
    case SEARCH_WHAT_YOU_TYPED:
      return "search-what-you-typed";
    case SEARCH_HISTORY:
      return "search-history";
    case SEARCH_SUGGEST:
      return "search-suggest";
    case SEARCH_OTHER_ENGINE:
      return "search-other-engine";
    case DOCUMENT_SUGGESTION:
      return "document";
  }
  // Reached by a number outside the enum; with no default case, compilers can warn about an
  // enumerator left out above.
  return "unknown";
}
