/*
 * Checks the choice of bucket and the counts through HistogramTester, which reports what was
 * recorded after its own construction.
 */
#include "base/metrics/histogram_functions.h"

#include "base/test/metrics/histogram_tester.h"
#include "gtest/gtest.h"

namespace base {
namespace {

enum class Color { kRed, kGreen, kBlue };

TEST(HistogramFunctionsTest, CountsByBucketAndClampsOutliers) {
  HistogramTester tester;
  // kBlue is 2, so the buckets are 0 to 2, and kGreen counts in bucket 1.
  UmaHistogramEnumeration("Test.Color", Color::kGreen, Color::kBlue);
  UmaHistogramEnumeration("Test.Color", Color::kGreen, Color::kBlue);
  UmaHistogramExactLinear("Test.Linear", 7, 5);
  UmaHistogramExactLinear("Test.Linear", -3, 5);
  tester.ExpectUniqueSample("Test.Color", 1, 2);
  // 7 was clamped to bucket 4 and -3 to bucket 0, one sample each.
  EXPECT_EQ((std::map<int, int>{{0, 1}, {4, 1}}),
            tester.GetNewSamples("Test.Linear"));
  tester.ExpectTotalCount("Test.Unrecorded", 0);

  // A later tester sees only what follows it.
  HistogramTester later;
  later.ExpectTotalCount("Test.Color", 0);
}

}  // namespace
}  // namespace base
