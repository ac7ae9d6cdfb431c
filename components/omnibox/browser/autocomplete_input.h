// What the user typed into the address bar, as the providers see it.
#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_

#include <string>
#include <string_view>

class AutocompleteInput {
 public:
  AutocompleteInput();
  // |text| is kept exactly as typed: no trimming or normalisation.
  explicit AutocompleteInput(std::u16string text);

  const std::u16string& text() const { return text_; }
  // text() without leading and trailing blanks (space, tab, CR, LF), as the
  // providers match it.
  std::u16string_view TrimmedText() const;

 private:
  std::u16string text_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_
