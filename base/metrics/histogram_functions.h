// Histograms: counts of samples by name, kept in memory for the process.
#ifndef BASE_METRICS_HISTOGRAM_FUNCTIONS_H_
#define BASE_METRICS_HISTOGRAM_FUNCTIONS_H_

#include <map>
#include <string>
#include <type_traits>

namespace base {

// Counts |sample| in the histogram |name| of buckets 0 to
// |exclusive_max| - 1; a sample outside them counts in the last bucket.
void UmaHistogramExactLinear(const std::string& name,
                             int sample,
                             int exclusive_max);

// For an enumeration whose values run from 0 to |max_value|.
template <typename T>
requires std::is_enum_v<T>
void UmaHistogramEnumeration(const std::string& name, T sample, T max_value) {
  UmaHistogramExactLinear(name, static_cast<int>(sample),
                          static_cast<int>(max_value) + 1);
}

// Every histogram's samples so far: name -> bucket -> count.
std::map<std::string, std::map<int, int>> GetAllHistogramSamples();

}  // namespace base

#endif  // BASE_METRICS_HISTOGRAM_FUNCTIONS_H_
