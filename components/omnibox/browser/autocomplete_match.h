// One suggestion of the address bar's dropdown.
#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_H_

#include <cstddef>
#include <string>
#include <vector>

#include "components/omnibox/browser/autocomplete_match_type.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

class AutocompleteInput;
class AutocompleteProvider;
class TemplateURLService;

struct AutocompleteMatch {
  // A run of a shown text in one style, from |offset| (in UTF-16 code units)
  // to the next run's offset or the end of the text.
  struct ACMatchClassification {
    // Bits of |style|.
    enum Style {
      NONE = 0,
      URL = 1 << 0,    // URL text.
      MATCH = 1 << 1,  // The part that matches the typed text.
    };

    ACMatchClassification(size_t offset, int style)
        : offset(offset), style(style) {}

    friend bool operator==(const ACMatchClassification&,
                           const ACMatchClassification&) = default;

    size_t offset;
    int style;
  };
  using ACMatchClassifications = std::vector<ACMatchClassification>;

  AutocompleteMatch();
  AutocompleteMatch(AutocompleteProvider* provider,
                    int relevance,
                    bool deletable,
                    AutocompleteMatchType::Type type);
  AutocompleteMatch(const AutocompleteMatch&);
  // Moves do not throw, so vectors of matches move rather than copy them
  // when they grow.
  AutocompleteMatch(AutocompleteMatch&&) noexcept;
  AutocompleteMatch& operator=(const AutocompleteMatch&);
  AutocompleteMatch& operator=(AutocompleteMatch&&) noexcept;
  ~AutocompleteMatch();

  static bool IsSearchType(AutocompleteMatchType::Type type);

  // The runs of a text in |style| where |match_length| units from
  // |match_location| match the typed text (std::u16string::npos: nowhere).
  // The run after the matched part is added even when that part reaches the
  // end of the text.
  static ACMatchClassifications ClassifyLocationInString(size_t match_location,
                                                         size_t match_length,
                                                         int style);

  // Whether |runs| start at 0 and stand in increasing order of offset
  // within a text of |text_length| units.
  static bool ClassificationsAreValid(const ACMatchClassifications& runs,
                                      size_t text_length);

  // The form of |url| under which duplicates are recognised: for http and
  // https the scheme becomes http and a leading "www." of the host, the user
  // name and password go; for every valid URL the fragment goes. An invalid
  // URL is returned as it is. |input| and |template_url_service| are not
  // consulted: the form depends on |url| alone.
  static GURL GURLToStrippedGURL(
      const GURL& url,
      const AutocompleteInput& input,
      const TemplateURLService* template_url_service);

  // Sets |stripped_destination_url| from |destination_url|.
  void ComputeStrippedDestinationURL(
      const AutocompleteInput& input,
      const TemplateURLService* template_url_service);

  // Of two duplicates, whether |a| is the one to keep: the one allowed to be
  // the default match, else the one of higher relevance.
  static bool BetterDuplicate(const AutocompleteMatch& a,
                              const AutocompleteMatch& b);

  // The provider that made the match; it deletes it.
  AutocompleteProvider* provider = nullptr;
  int relevance = 0;
  bool deletable = false;
  // The text put into the edit when the match is chosen.
  std::u16string fill_into_edit;
  // Text appended after the caret; empty for none.
  std::u16string inline_autocompletion;
  bool allowed_to_be_default_match = false;
  GURL destination_url;
  // |destination_url| in the form of GURLToStrippedGURL; empty until set.
  GURL stripped_destination_url;
  std::u16string contents;
  ACMatchClassifications contents_class;
  std::u16string description;
  ACMatchClassifications description_class;
  // Show the description in the place of the contents and the other way.
  bool swap_contents_and_description = false;
  ui::PageTransition transition = ui::PAGE_TRANSITION_GENERATED;
  AutocompleteMatchType::Type type = AutocompleteMatchType::URL_WHAT_YOU_TYPED;
  // The keyword of a search engine the match searches with; empty for none.
  std::u16string keyword;
};

using ACMatchClassification = AutocompleteMatch::ACMatchClassification;
using ACMatchClassifications = AutocompleteMatch::ACMatchClassifications;
using ACMatches = std::vector<AutocompleteMatch>;

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_H_
