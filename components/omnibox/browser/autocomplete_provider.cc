/*
 * Supplies the base behaviour of providers: Stop marks the work as done and leaves the matches,
 * and DeleteMatch does nothing unless a subclass overrides it.
 */
#include "components/omnibox/browser/autocomplete_provider.h"

AutocompleteProvider::AutocompleteProvider(Type type) : type_(type) {}

AutocompleteProvider::~AutocompleteProvider() = default;

void AutocompleteProvider::Stop() {
  done_ = true;
}

void AutocompleteProvider::DeleteMatch(const AutocompleteMatch& match) {}

const char* AutocompleteProvider::GetName() const {
  switch (type_) {
    case TYPE_HISTORY_URL:
      return "HistoryURL";
    case TYPE_SEARCH:
      return "Search";
  }
  return "Unknown";
}
