// The vendor step of the result update against the platform's
// de-duplication alone, on the same result of the usual size.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "benchmark/benchmark.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_controller.h"
#include "components/omnibox/browser/autocomplete_provider.h"
#include "components/omnibox/browser/history_url_provider.h"
#include "components/omnibox/browser/test/autocomplete_controller_test_api.h"
#include "components/omnibox/browser/test/test_autocomplete_provider_client.h"

namespace {

using Clock = std::chrono::steady_clock;

// Results run through each step per timed batch.
constexpr int kBatch = 256;

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// The cases, by the benchmark's argument.
enum Case {
  kSuggestion = 0,         // "baidu": the suggestion is built and inserted.
  kSuggestionMerging = 1,  // The same, the history holding the home page.
  kNoSuggestion = 2,       // "www.baidu.com/s": occurs in neither text.
};

// Times the vendor step (matching, building, insertion and its
// de-duplication) and DeduplicateMatches alone, each on fresh copies of the
// result that the platform's last SortAndCull leaves for the typed text
// with a history of pages of the same site: the usual eight matches.
void BM_AddCustomRecommendUrlAgainstDeduplicateMatches(
    benchmark::State& state) {
  const Case which = static_cast<Case>(state.range(0));
  base::ScopedTempDir dir;
  if (!dir.CreateUniqueTempDir()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  history::HistoryService history(dir.GetPath().Append("History"));
  if (which == kSuggestionMerging) {
    history.AddPage(GURL(zuv::ZuvDefaultHomepageUrl), history::Time(),
                    ui::PAGE_TRANSITION_TYPED);
  }
  for (int i = 0; i < 12; ++i) {
    history.AddPage(
        GURL("https://www.baidu.com/s?wd=query" + std::to_string(i)),
        history::Time(), ui::PAGE_TRANSITION_LINK);
  }
  AutocompleteController controller(
      std::make_unique<TestAutocompleteProviderClient>(&history, nullptr),
      AutocompleteController::GetDefaultProviderTypes());
  const AutocompleteInput input(which == kNoSuggestion ? u"www.baidu.com/s"
                                                       : u"baidu");
  controller.Start(input);
  AutocompleteResult platform_result;
  for (const auto& provider : controller.providers())
    platform_result.AppendMatches(provider->matches());
  platform_result.SortAndCull(input, nullptr);
  if (platform_result.size() != AutocompleteResult::GetMaxMatches()) {
    state.SkipWithError("the platform's result is not of the usual size");
    return;
  }

  AutocompleteControllerTestApi api(&controller);
  Clock::duration vendor{};
  Clock::duration dedupe{};
  // Filled anew from the platform's result before each timed batch; the
  // copies keep their buffers, as the controller's result does between
  // updates.
  std::vector<AutocompleteResult> for_vendor(kBatch);
  std::vector<AutocompleteResult> for_dedupe(kBatch);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      for_vendor[i] = platform_result;
      for_dedupe[i] = platform_result;
    }

    const Clock::time_point vendor_start = Clock::now();
    for (AutocompleteResult& result : for_vendor) {
      api.internal_result()->Swap(&result);
      api.AddCustomRecommendUrl();
      api.internal_result()->Swap(&result);
    }
    const Clock::time_point dedupe_start = Clock::now();
    for (AutocompleteResult& result : for_dedupe)
      result.DeduplicateMatches(input, nullptr);
    const Clock::time_point end = Clock::now();

    vendor += dedupe_start - vendor_start;
    dedupe += end - dedupe_start;
    state.SetIterationTime(Seconds(end - vendor_start));
    benchmark::DoNotOptimize(for_vendor.data());
    benchmark::DoNotOptimize(for_dedupe.data());
  }
  const double runs = static_cast<double>(state.iterations()) * kBatch;
  state.counters["vendor_ns"] = Seconds(vendor) / runs * 1e9;
  state.counters["dedupe_ns"] = Seconds(dedupe) / runs * 1e9;
  state.counters["ratio"] = Seconds(vendor) / Seconds(dedupe);
}
BENCHMARK(BM_AddCustomRecommendUrlAgainstDeduplicateMatches)
    ->Arg(kSuggestion)
    ->Arg(kSuggestionMerging)
    ->Arg(kNoSuggestion)
    ->UseManualTime();

}  // namespace
