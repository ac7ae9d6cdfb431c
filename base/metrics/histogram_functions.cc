/*
 * Keeps sample counts in one process-wide map guarded by a mutex; recording increments an entry
 * and reading copies the whole map.
 */
#include "base/metrics/histogram_functions.h"

#include <algorithm>
#include <mutex>

namespace base {

namespace {

struct Histograms {
  std::mutex lock;
  std::map<std::string, std::map<int, int>> samples;
};

Histograms& GetHistograms() {
  // Never deleted, so it stays usable while other statics are destroyed.
  static Histograms* const histograms = new Histograms();
  return *histograms;
}

}  // namespace

void UmaHistogramExactLinear(const std::string& name,
                             int sample,
                             int exclusive_max) {
  // With an |exclusive_max| of 5, 7 goes to bucket 4 and -3 to bucket 0. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp forbids.
  const int bucket = std::clamp(sample, 0, std::max(exclusive_max - 1, 0));
  Histograms& histograms = GetHistograms();
  std::lock_guard<std::mutex> hold(histograms.lock);
  ++histograms.samples[name][bucket];
}

std::map<std::string, std::map<int, int>> GetAllHistogramSamples() {
  Histograms& histograms = GetHistograms();
  std::lock_guard<std::mutex> hold(histograms.lock);
  return histograms.samples;
}

}  // namespace base
