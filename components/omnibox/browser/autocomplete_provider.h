// A source of autocomplete matches for the controller.
#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_H_

#include "components/omnibox/browser/autocomplete_match.h"

class AutocompleteInput;
class AutocompleteProvider;

// Told when a provider's matches change after its Start() returned.
class AutocompleteProviderListener {
 public:
  virtual void OnProviderUpdate(bool updated_matches,
                                const AutocompleteProvider* provider) = 0;

 protected:
  virtual ~AutocompleteProviderListener() = default;
};

class AutocompleteProvider {
 public:
  // Bits, so that a set of provider types fits in an int.
  enum Type {
    TYPE_HISTORY_URL = 1 << 0,
    TYPE_SEARCH = 1 << 1,
  };

  AutocompleteProvider(const AutocompleteProvider&) = delete;
  AutocompleteProvider& operator=(const AutocompleteProvider&) = delete;
  virtual ~AutocompleteProvider();

  // Replaces matches() with the matches for |input|.
  virtual void Start(const AutocompleteInput& input) = 0;
  // Ends the work for the current input; matches() stay.
  virtual void Stop();
  // Forgets what |match| stands for; only called for a deletable match of
  // this provider.
  virtual void DeleteMatch(const AutocompleteMatch& match);

  Type type() const { return type_; }
  const char* GetName() const;
  const ACMatches& matches() const { return matches_; }
  // False while matches for the current input may still come.
  bool done() const { return done_; }

 protected:
  explicit AutocompleteProvider(Type type);

  ACMatches matches_;
  bool done_ = true;

 private:
  const Type type_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_H_
