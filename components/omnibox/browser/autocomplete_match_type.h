// The kinds of autocomplete matches. The values are stable: they are logged
// and compared by number.
#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_TYPE_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_TYPE_H_

#include <string>

struct AutocompleteMatchType {
  enum Type {
    URL_WHAT_YOU_TYPED = 0,     // The input as a URL.
    HISTORY_URL = 1,            // A visited URL that the input occurs in.
    HISTORY_TITLE = 2,          // A visited page whose title holds the input.
    SEARCH_WHAT_YOU_TYPED = 6,  // The input as a search query.
    SEARCH_HISTORY = 7,         // A past query.
    SEARCH_SUGGEST = 8,         // A query suggested by the engine.
    SEARCH_OTHER_ENGINE = 13,   // A query for an engine other than the default.
    DOCUMENT_SUGGESTION = 24,   // A document.
  };

  // "history-url", "search-what-you-typed", ...
  static std::string ToString(Type type);
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_TYPE_H_
