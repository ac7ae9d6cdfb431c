// Reaches the controller's steps and internal result from tests and
// benchmarks.
#ifndef COMPONENTS_OMNIBOX_BROWSER_TEST_AUTOCOMPLETE_CONTROLLER_TEST_API_H_
#define COMPONENTS_OMNIBOX_BROWSER_TEST_AUTOCOMPLETE_CONTROLLER_TEST_API_H_

#include <optional>
#include <string_view>
#include <utility>

#include "components/omnibox/browser/autocomplete_controller.h"

// Forwards to the internals of a controller that it does not own, so the controller must outlive
// it. Reading and changing go straight to the controller's own members: a change made through
// internal_result shows up in the controller at once. Building a single match is static and needs
// no controller.
class AutocompleteControllerTestApi {
 public:
  explicit AutocompleteControllerTestApi(AutocompleteController* controller)
      : controller_(controller) {}

  AutocompleteResult* internal_result() {
    return &controller_->internal_result_;
  }
  void set_input(const AutocompleteInput& input) {
    controller_->input_ = input;
  }
  void AddCustomRecommendUrl() { controller_->AddCustomRecommendUrl(); }
  static std::optional<AutocompleteMatch> MakeCustomRecommendMatch(
      const AutocompleteInput& input,
      std::string_view address,
      std::string_view title,
      AutocompleteProvider* provider = nullptr) {
    ACMatches matches;
    AutocompleteController::AppendCustomRecommendMatch(
        input, AutocompleteController::CustomRecommendPage(address, title),
        provider, &matches);
    // An empty list means that no match was appended for this input and page; the caller sees that
    // as nullopt.
    if (matches.empty())
      return std::nullopt;
    return std::move(matches.front());
  }

 private:
  AutocompleteController* const controller_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_TEST_AUTOCOMPLETE_CONTROLLER_TEST_API_H_
