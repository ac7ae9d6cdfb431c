#include "components/omnibox/browser/autocomplete_input.h"

#include <utility>

AutocompleteInput::AutocompleteInput() = default;

AutocompleteInput::AutocompleteInput(std::u16string text)
    : text_(std::move(text)) {}
