// Tells what a test recorded in histograms since the tester was made.
#ifndef BASE_TEST_METRICS_HISTOGRAM_TESTER_H_
#define BASE_TEST_METRICS_HISTOGRAM_TESTER_H_

#include <map>
#include <string>

namespace base {

class HistogramTester {
 public:
  HistogramTester();
  HistogramTester(const HistogramTester&) = delete;
  HistogramTester& operator=(const HistogramTester&) = delete;
  ~HistogramTester();

  // Samples of |name| since construction, by bucket.
  std::map<int, int> GetNewSamples(const std::string& name) const;

  // Exactly |count| new samples of |name|, all in |sample|.
  void ExpectUniqueSample(const std::string& name, int sample, int count) const;
  void ExpectTotalCount(const std::string& name, int count) const;

 private:
  const std::map<std::string, std::map<int, int>> start_;
};

}  // namespace base

#endif  // BASE_TEST_METRICS_HISTOGRAM_TESTER_H_
