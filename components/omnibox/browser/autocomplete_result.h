// The matches of all providers for one input, best first.
#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_RESULT_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_RESULT_H_

#include <cstddef>

#include "components/omnibox/browser/autocomplete_match.h"

class AutocompleteInput;
class TemplateURLService;

class AutocompleteResult {
 public:
  using const_iterator = ACMatches::const_iterator;
  using iterator = ACMatches::iterator;

  // The number of matches that SortAndCull keeps at most. Steps after it may
  // add matches, so a result can hold more.
  static size_t GetMaxMatches();

  AutocompleteResult();
  AutocompleteResult(const AutocompleteResult&);
  AutocompleteResult& operator=(const AutocompleteResult&);
  ~AutocompleteResult();

  // Appends copies of |matches| at the end.
  void AppendMatches(const ACMatches& matches);

  // zuv: Inserts copies of |matches| at the front, one after the other, so
  // the last of them ends up first. A copy with a description that is
  // neither a search match nor a document shows its description in the
  // place of its contents. |input| is not consulted.
  void InsertMatches(const AutocompleteInput& input, const ACMatches& matches);

  // Merges duplicates, orders the matches by relevance, moves the most
  // relevant match that is allowed to be the default to the front and keeps
  // the first GetMaxMatches().
  void SortAndCull(const AutocompleteInput& input,
                   TemplateURLService* template_url_service);

  // Of matches with the same stripped destination URL keeps the better one
  // (AutocompleteMatch::BetterDuplicate) in its place and removes the
  // others. Stripped URLs that are not yet set are computed first. Matches
  // with an invalid destination have no duplicates.
  void DeduplicateMatches(const AutocompleteInput& input,
                          TemplateURLService* template_url_service);

  // Adds the matches of |old_result| whose providers are still at work and
  // that this result does not hold, so that the list does not shrink while
  // they answer. Call SortAndCull afterwards.
  void TransferOldMatches(const AutocompleteInput& input,
                          const AutocompleteResult& old_result,
                          TemplateURLService* template_url_service);

  bool empty() const { return matches_.empty(); }
  size_t size() const { return matches_.size(); }
  const_iterator begin() const { return matches_.begin(); }
  const_iterator end() const { return matches_.end(); }
  iterator begin() { return matches_.begin(); }
  iterator end() { return matches_.end(); }
  const AutocompleteMatch& match_at(size_t index) const;

  // The first match when it is allowed to be the default; else none.
  const AutocompleteMatch* default_match() const;

  void Reset();
  void Swap(AutocompleteResult* other);

 private:
  ACMatches matches_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_RESULT_H_
