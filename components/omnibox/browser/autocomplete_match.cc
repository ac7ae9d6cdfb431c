/*
 * Builds what a suggestion needs to be shown and compared: style runs for its text, a check of
 * such runs, and a normal form of its URL that duplicates share. ComputeStrippedDestinationURL
 * stores that form in the match; AutocompleteResult groups by it and asks BetterDuplicate which of
 * two to keep. The stored form is a snapshot, so a later change of destination_url needs another
 * call.
 */
#include "components/omnibox/browser/autocomplete_match.h"

#include <string_view>

#include "components/omnibox/browser/autocomplete_input.h"

namespace {

constexpr std::string_view kWwwPrefix = "www.";

}  // namespace

AutocompleteMatch::AutocompleteMatch() = default;

AutocompleteMatch::AutocompleteMatch(AutocompleteProvider* provider,
                                     int relevance,
                                     bool deletable,
                                     AutocompleteMatchType::Type type)
    : provider(provider),
      relevance(relevance),
      deletable(deletable),
      type(type) {}

AutocompleteMatch::AutocompleteMatch(const AutocompleteMatch&) = default;
AutocompleteMatch::AutocompleteMatch(AutocompleteMatch&&) noexcept = default;
AutocompleteMatch& AutocompleteMatch::operator=(const AutocompleteMatch&) =
    default;
AutocompleteMatch& AutocompleteMatch::operator=(AutocompleteMatch&&) noexcept =
    default;
AutocompleteMatch::~AutocompleteMatch() = default;

// static
bool AutocompleteMatch::IsSearchType(AutocompleteMatchType::Type type) {
  switch (type) {
    case AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED:
    case AutocompleteMatchType::SEARCH_HISTORY:
    case AutocompleteMatchType::SEARCH_SUGGEST:
    case AutocompleteMatchType::SEARCH_OTHER_ENGINE:
      return true;
    // A new search type must be listed above, or it counts as a non-search match.
    default:
      return false;
  }
}

// static
ACMatchClassifications AutocompleteMatch::ClassifyLocationInString(
    size_t match_location,
    size_t match_length,
    int style) {
  ACMatchClassifications runs;
  runs.reserve(3);  // At most three runs.
  if (match_location == std::u16string::npos) {
    runs.emplace_back(0, style);
    return runs;
  }
  // A match at 0 gets no leading run, since two runs at offset 0 would break the strictly
  // increasing order. With location 3, length 2 and style URL (1) the runs are {0, 1}, {3, 3}, {5,
  // 1}.
  if (match_location > 0)
    runs.emplace_back(0, style);
  runs.emplace_back(match_location, style | ACMatchClassification::MATCH);
  runs.emplace_back(match_location + match_length, style);
  return runs;
}

// static
bool AutocompleteMatch::ClassificationsAreValid(
    const ACMatchClassifications& runs,
    size_t text_length) {
  if (runs.empty())
    return true;
  if (runs.front().offset != 0)
    return false;
  for (size_t i = 1; i < runs.size(); ++i) {
    // An offset equal to text_length passes, because ClassifyLocationInString ends with such a run
    // when the match reaches the end.
    if (runs[i].offset <= runs[i - 1].offset || runs[i].offset > text_length)
      return false;
  }
  return true;
}

// static
GURL AutocompleteMatch::GURLToStrippedGURL(
    const GURL& url,
    const AutocompleteInput& input,
    const TemplateURLService* template_url_service) {
  if (!url.is_valid())
    return url;
  std::string spec;
  std::string_view host = url.host_piece();
  // The new spec is put together from host, port, path and query, which is how user name, password
  // and fragment drop out.
  if (url.SchemeIsHTTPOrHTTPS()) {
    spec = "http://";
    if (host.starts_with(kWwwPrefix))
      host.remove_prefix(kWwwPrefix.size());
  } else if (!url.has_ref()) {
    return url;
  } else {
    const std::string& full = url.spec();
    return GURL(std::string_view(full).substr(0, full.find('#')));
  }
  spec.append(host);
  // GURL leaves out a scheme's default port, so https with 443 and http with 80 end up alike,
  // while 8443 stays distinct.
  if (!url.port().empty())
    spec.append(":").append(url.port());
  spec.append(url.path());
  if (url.has_query())
    spec.append("?").append(url.query());
  return GURL(spec);
}

void AutocompleteMatch::ComputeStrippedDestinationURL(
    const AutocompleteInput& input,
    const TemplateURLService* template_url_service) {
  stripped_destination_url =
      GURLToStrippedGURL(destination_url, input, template_url_service);
}

// static
bool AutocompleteMatch::BetterDuplicate(const AutocompleteMatch& a,
                                        const AutocompleteMatch& b) {
  // Permission outranks relevance: 500 with it beats 900 without. A full tie gives false, so
  // DeduplicateMatches keeps the earlier match.
  if (a.allowed_to_be_default_match != b.allowed_to_be_default_match)
    return a.allowed_to_be_default_match;
  return a.relevance > b.relevance;
}
