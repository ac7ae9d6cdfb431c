/*
 * Compares histogram samples taken at construction with those present at the time of a query, so
 * samples recorded earlier in the process do not count.
 */
#include "base/test/metrics/histogram_tester.h"

#include "base/metrics/histogram_functions.h"
#include "gtest/gtest.h"

namespace base {

HistogramTester::HistogramTester() : start_(GetAllHistogramSamples()) {}

HistogramTester::~HistogramTester() = default;

std::map<int, int> HistogramTester::GetNewSamples(
    const std::string& name) const {
  std::map<std::string, std::map<int, int>> now = GetAllHistogramSamples();
  std::map<int, int> samples = now[name];
  if (auto start = start_.find(name); start != start_.end()) {
    for (const auto& [bucket, count] : start->second) {
      // A bucket with 2 samples at the start and 5 now yields 3. One that did not change reaches 0
      // and is erased, so it cannot upset the map comparison in ExpectUniqueSample().
      if ((samples[bucket] -= count) == 0)
        samples.erase(bucket);
    }
  }
  return samples;
}

void HistogramTester::ExpectUniqueSample(const std::string& name,
                                         int sample,
                                         int count) const {
  // Zero expected samples means an empty map, not a bucket holding 0.
  const std::map<int, int> expected =
      count ? std::map<int, int>{{sample, count}} : std::map<int, int>();
  EXPECT_EQ(expected, GetNewSamples(name)) << name;
}

void HistogramTester::ExpectTotalCount(const std::string& name,
                                       int count) const {
  int total = 0;
  for (const auto& [bucket, bucket_count] : GetNewSamples(name))
    total += bucket_count;
  EXPECT_EQ(count, total) << name;
}

}  // namespace base
