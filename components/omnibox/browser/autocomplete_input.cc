/*
 * Keeps the typed text unchanged and trims it on demand into a view of text_, so that view must
 * not outlive the object.
 */
#include "components/omnibox/browser/autocomplete_input.h"

#include <utility>

AutocompleteInput::AutocompleteInput() = default;

AutocompleteInput::AutocompleteInput(std::u16string text)
    : text_(std::move(text)) {}

std::u16string_view AutocompleteInput::TrimmedText() const {
  constexpr std::u16string_view kBlanks = u" \t\r\n";
  const size_t begin = text_.find_first_not_of(kBlanks);
  // Empty or all-blank text ends here.
  if (begin == std::u16string::npos)
    return {};
  return std::u16string_view(text_).substr(
      begin, text_.find_last_not_of(kBlanks) - begin + 1);
}
