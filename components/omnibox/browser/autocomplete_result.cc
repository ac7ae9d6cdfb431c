/*
 * Gathers matches from several providers into one list and ranks it. After AppendMatches and
 * TransferOldMatches have added to the end, SortAndCull deduplicates, sorts, promotes the default
 * and truncates, in that order. InsertMatches puts matches at the front without sorting, so a
 * later SortAndCull would rank them by relevance again. The order of matches_ is the state the
 * methods share: default_match() relies on the front position.
 */
#include "components/omnibox/browser/autocomplete_result.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/logging.h"
#include "components/omnibox/browser/autocomplete_provider.h"

namespace {

constexpr size_t kMaxMatches = 8;

bool MoreRelevant(const AutocompleteMatch& a, const AutocompleteMatch& b) {
  return a.relevance > b.relevance;
}

}  // namespace

// static
size_t AutocompleteResult::GetMaxMatches() {
  return kMaxMatches;
}

AutocompleteResult::AutocompleteResult() = default;
AutocompleteResult::AutocompleteResult(const AutocompleteResult&) = default;
AutocompleteResult& AutocompleteResult::operator=(const AutocompleteResult&) =
    default;
AutocompleteResult::~AutocompleteResult() = default;

void AutocompleteResult::AppendMatches(const ACMatches& matches) {
  matches_.insert(matches_.end(), matches.begin(), matches.end());
}

// zuv: the vendor suggestion's way into the result.
void AutocompleteResult::InsertMatches(const AutocompleteInput& input,
                                       const ACMatches& matches) {
  for (const AutocompleteMatch& match : matches) {
    // The reference holds until the next insert, which may reallocate. The swap flag goes on the
    // copy; the caller's match stays as it was.
    AutocompleteMatch& copy = *matches_.insert(matches_.begin(), match);
    if (!copy.description.empty() &&
        !AutocompleteMatch::IsSearchType(copy.type) &&
        copy.type != AutocompleteMatchType::DOCUMENT_SUGGESTION) {
      copy.swap_contents_and_description = true;
    }
  }
}

void AutocompleteResult::SortAndCull(const AutocompleteInput& input,
                                     TemplateURLService* template_url_service) {
  // Duplicates go first so that they take up none of the kept places.
  DeduplicateMatches(input, template_url_service);
  // Matches of equal relevance keep the order in which they were added.
  std::stable_sort(matches_.begin(), matches_.end(), &MoreRelevant);
  auto default_match = std::find_if(matches_.begin(), matches_.end(),
                                    [](const AutocompleteMatch& match) {
                                      return match.allowed_to_be_default_match;
                                    });
  // The rotation shifts the matches in between by one instead of exchanging two: 900, 800
  // (default), 700 becomes 800, 900, 700. Done before the cut, it saves a default that ranks below
  // the limit.
  if (default_match != matches_.end())
    std::rotate(matches_.begin(), default_match, default_match + 1);
  if (matches_.size() > kMaxMatches)
    matches_.erase(matches_.begin() + kMaxMatches, matches_.end());
}

void AutocompleteResult::DeduplicateMatches(
    const AutocompleteInput& input,
    TemplateURLService* template_url_service) {
  // The index of the kept match of each stripped URL seen so far.
  std::unordered_map<std::string_view, size_t> kept;
  std::vector<bool> removed(matches_.size(), false);
  for (size_t i = 0; i < matches_.size(); ++i) {
    AutocompleteMatch& match = matches_[i];
    // A form that is already set is reused, so copied matches are not parsed again.
    if (match.stripped_destination_url.is_empty())
      match.ComputeStrippedDestinationURL(input, template_url_service);
    if (!match.stripped_destination_url.is_valid())
      continue;
    // The keys are views into the matches' own specs, so matches_ must not grow, shrink or be
    // reordered in this loop; removals are just marked here and happen below.
    auto [it, inserted] =
        kept.try_emplace(match.stripped_destination_url.spec(), i);
    if (inserted)
      continue;
    if (AutocompleteMatch::BetterDuplicate(match, matches_[it->second])) {
      removed[it->second] = true;
      // Later duplicates are now measured against this match.
      it->second = i;
    } else {
      removed[i] = true;
    }
  }
  size_t out = 0;
  for (size_t i = 0; i < matches_.size(); ++i) {
    if (removed[i])
      continue;
    // Avoids moving a match onto itself while nothing has been removed yet.
    if (out != i)
      matches_[out] = std::move(matches_[i]);
    ++out;
  }
  matches_.erase(matches_.begin() + out, matches_.end());
}

void AutocompleteResult::TransferOldMatches(
    const AutocompleteInput& input,
    const AutocompleteResult& old_result,
    TemplateURLService* template_url_service) {
  for (const AutocompleteMatch& old_match : old_result) {
    if (!old_match.provider || old_match.provider->done())
      continue;
    // The comparison uses the exact URL; matches that are equal just in the stripped form are
    // merged by SortAndCull.
    const bool held = std::any_of(
        matches_.begin(), matches_.end(), [&](const AutocompleteMatch& match) {
          return match.provider == old_match.provider &&
                 match.destination_url == old_match.destination_url;
        });
    if (!held) {
      matches_.push_back(old_match);
      // A carried match is never the default: the provider did not confirm
      // it for this pass.
      matches_.back().allowed_to_be_default_match = false;
    }
  }
}

const AutocompleteMatch& AutocompleteResult::match_at(size_t index) const {
  CHECK(index < matches_.size());
  return matches_[index];
}

const AutocompleteMatch* AutocompleteResult::default_match() const {
  // Looks no further than the front: an allowed match at a later position still yields null.
  if (matches_.empty() || !matches_.front().allowed_to_be_default_match)
    return nullptr;
  return &matches_.front();
}

void AutocompleteResult::Reset() {
  matches_.clear();
}

void AutocompleteResult::Swap(AutocompleteResult* other) {
  matches_.swap(other->matches_);
}
