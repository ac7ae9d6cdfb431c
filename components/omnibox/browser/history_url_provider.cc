/*
 * Turns history rows into ranked matches for the text being typed. All rebuilding happens in
 * UpdateMatches(), which scans every row, keeps those where MatchPosition() finds the text, sorts
 * and cuts them, and replaces matches_. Start() runs it silently, while history notifications run
 * it with reporting. The provider observes the service from construction until its destruction or
 * the service's shutdown, whichever comes first.
 */
#include "components/omnibox/browser/history_url_provider.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_result.h"

namespace {

constexpr std::string_view kSchemeSeparator = "://";
constexpr std::string_view kWww = "www.";

// Where |typed| begins in |spec|, ignoring ASCII case: after the scheme and
// a "www." of the host, after the scheme, or at the start, whichever comes
// first in that order.
size_t MatchPosition(const history::URLRow& row, std::string_view typed) {
  const std::string& spec = row.url().spec();
  const size_t after_scheme = spec.find(kSchemeSeparator);
  size_t starts[3] = {std::string::npos, std::string::npos, 0};
  if (after_scheme != std::string::npos) {
    starts[1] = after_scheme + kSchemeSeparator.size();
    if (row.url().host_piece().starts_with(kWww))
      starts[0] = starts[1] + kWww.size();
  }
  for (size_t start : starts) {
    // The length check comes first so that substr() cannot be asked for a start past the end,
    // which would throw.
    if (start != std::string::npos && start + typed.size() <= spec.size() &&
        base::EqualsCaseInsensitiveASCII(spec.substr(start, typed.size()),
                                         typed)) {
      return start;
    }
  }
  return std::string::npos;
}

// A typed visit is worth 30 up to eight of them, and each visit 1 up to 59: 1000 + 240 + 59 is
// exactly 1299. That is one less than SearchProvider::kQueryRelevance, so a search for query-like
// text outranks these matches.
int Relevance(const history::URLRow& row) {
  return std::min(HistoryURLProvider::kMaxRelevance,
                  HistoryURLProvider::kBaseRelevance +
                      30 * std::min(row.typed_count(), 8) +
                      std::min(row.visit_count(), 59));
}

// Order counts as well. The contents and the edit text need no comparison because UpdateMatches()
// derives them from the destination URL.
bool SameMatches(const ACMatches& a, const ACMatches& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const AutocompleteMatch& x, const AutocompleteMatch& y) {
                      return x.destination_url == y.destination_url &&
                             x.relevance == y.relevance &&
                             x.contents_class == y.contents_class &&
                             x.description == y.description;
                    });
}

}  // namespace

HistoryURLProvider::HistoryURLProvider(AutocompleteProviderListener* listener,
                                       history::HistoryService* history_service)
    : AutocompleteProvider(TYPE_HISTORY_URL),
      listener_(listener),
      history_service_(history_service) {
  if (history_service_)
    history_service_->AddObserver(this);
}

HistoryURLProvider::~HistoryURLProvider() {
  if (history_service_)
    history_service_->RemoveObserver(this);
}

void HistoryURLProvider::Start(const AutocompleteInput& input) {
  input_ = input;
  UpdateMatches(/*notify=*/false);
}

void HistoryURLProvider::Stop() {
  AutocompleteProvider::Stop();
  // Without an input, later history notifications do nothing.
  input_.reset();
}

void HistoryURLProvider::DeleteMatch(const AutocompleteMatch& match) {
  if (!history_service_)
    return;
  // Copied because |match| may be an element of matches_, which erase_if() shifts while it
  // compares.
  const GURL url = match.destination_url;
  // The flag makes OnHistoryDeletions() skip the deletion caused here, so the listener is not
  // told; the match is removed by hand below.
  deleting_ = true;
  history_service_->DeleteURLs({url});
  deleting_ = false;
  std::erase_if(matches_, [&url](const AutocompleteMatch& m) {
    return m.destination_url == url;
  });
}

void HistoryURLProvider::OnURLVisited(history::HistoryService*,
                                      const history::URLRow&) {
  UpdateMatches(/*notify=*/true);
}

void HistoryURLProvider::OnURLsModified(history::HistoryService*,
                                        const history::URLRows&) {
  UpdateMatches(/*notify=*/true);
}

void HistoryURLProvider::OnHistoryDeletions(history::HistoryService*,
                                            const history::DeletionInfo&) {
  if (!deleting_)
    UpdateMatches(/*notify=*/true);
}

void HistoryURLProvider::HistoryServiceBeingDeleted(
    history::HistoryService* history_service) {
  history_service_->RemoveObserver(this);
  // With the pointer null the destructor does not touch the departed service, and the next
  // UpdateMatches() finds no matches.
  history_service_ = nullptr;
}

void HistoryURLProvider::UpdateMatches(bool notify) {
  if (!input_)
    return;
  ACMatches matches;
  const std::string needle = base::UTF16ToUTF8(input_->TrimmedText());
  if (history_service_ && !needle.empty()) {
    for (const history::URLRow& row : history_service_->GetAllURLs()) {
      const size_t position = MatchPosition(row, needle);
      if (position == std::string::npos)
        continue;
      const std::string& spec = row.url().spec();
      AutocompleteMatch match(this, Relevance(row), /*deletable=*/true,
                              AutocompleteMatchType::HISTORY_URL);
      match.destination_url = row.url();
      match.fill_into_edit = base::UTF8ToUTF16(spec);
      match.contents = match.fill_into_edit;
      const size_t end = position + needle.size();
      // |position| and |end| count UTF-8 bytes, but the runs refer to UTF-16 contents, so the
      // length is measured again after conversion.
      const size_t match_length =
          base::UTF8ToUTF16(
              std::string_view(spec).substr(position, needle.size()))
              .size();
      match.contents_class = AutocompleteMatch::ClassifyLocationInString(
          position, match_length, ACMatchClassification::URL);
      match.inline_autocompletion =
          base::UTF8ToUTF16(std::string_view(spec).substr(end));
      match.allowed_to_be_default_match = true;
      match.description = row.title();
      match.description_class = AutocompleteMatch::ClassifyLocationInString(
          std::u16string::npos, 0, ACMatchClassification::NONE);
      match.transition = ui::PAGE_TRANSITION_TYPED;
      matches.push_back(std::move(match));
    }
  }
  // Sorting before the cut drops the lowest scores; rows with equal scores keep the order the
  // service gave them.
  std::stable_sort(matches.begin(), matches.end(),
                   [](const AutocompleteMatch& a, const AutocompleteMatch& b) {
                     return a.relevance > b.relevance;
                   });
  if (matches.size() > AutocompleteResult::GetMaxMatches())
    matches.resize(AutocompleteResult::GetMaxMatches());
  // Compared before matches_ is replaced, and reported only afterwards, so a listener that reads
  // the matches sees the new ones.
  const bool changed = !SameMatches(matches, matches_);
  matches_ = std::move(matches);
  if (notify && changed)
    listener_->OnProviderUpdate(/*updated_matches=*/true, this);
}
