/*
 * Start() offers at most one match: the trimmed text, put into the default engine's URL template.
 * It gives none when the text is blank, there is no usable engine or the resulting URL is invalid.
 * The score depends on whether the text could be an address, which decides how it ranks against
 * history matches.
 */
#include "components/omnibox/browser/search_provider.h"

#include <string>
#include <string_view>

#include "components/omnibox/browser/autocomplete_input.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "url/gurl.h"

namespace {

// "a.test/x" counts as an address; "what is 3.5" does not, because of its blanks.
bool LooksLikeAddress(std::u16string_view text) {
  return text.find(u' ') == std::u16string_view::npos &&
         text.find_first_of(u"./") != std::u16string_view::npos;
}

}  // namespace

SearchProvider::SearchProvider(TemplateURLService* template_url_service)
    : AutocompleteProvider(TYPE_SEARCH),
      template_url_service_(template_url_service) {}

SearchProvider::~SearchProvider() = default;

void SearchProvider::Start(const AutocompleteInput& input) {
  // Cleared first, so that each early return below leaves no match from an earlier input.
  matches_.clear();
  const std::u16string_view text = input.TrimmedText();
  const TemplateURL* engine =
      template_url_service_ ? template_url_service_->GetDefaultSearchProvider()
                            : nullptr;
  // A null service also means a null |engine|, so the service is not dereferenced in that case.
  if (text.empty() || !engine ||
      !engine->url_ref().SupportsReplacement(
          template_url_service_->search_terms_data())) {
    return;
  }
  const GURL url(engine->url_ref().ReplaceSearchTerms(
      TemplateURLRef::SearchTermsArgs(std::u16string(text)),
      template_url_service_->search_terms_data()));
  if (!url.is_valid())
    return;
  AutocompleteMatch match(
      this, LooksLikeAddress(text) ? kAddressLikeRelevance : kQueryRelevance,
      /*deletable=*/false, AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED);
  match.destination_url = url;
  match.fill_into_edit = std::u16string(text);
  match.contents = match.fill_into_edit;
  match.contents_class = AutocompleteMatch::ClassifyLocationInString(
      std::u16string::npos, 0, ACMatchClassification::NONE);
  match.description = engine->short_name();
  match.description_class = AutocompleteMatch::ClassifyLocationInString(
      std::u16string::npos, 0, ACMatchClassification::NONE);
  match.allowed_to_be_default_match = true;
  match.keyword = engine->keyword();
  matches_.push_back(std::move(match));
}
