// The scale factors that resources come in.
#ifndef UI_BASE_RESOURCE_RESOURCE_SCALE_FACTOR_H_
#define UI_BASE_RESOURCE_RESOURCE_SCALE_FACTOR_H_

#include <vector>

namespace ui {

enum ResourceScaleFactor {
  kScaleFactorNone,
  k100Percent,
  k200Percent,
  k300Percent,
  NUM_SCALE_FACTORS,
};

// 1.0 for k100Percent, 2.0 for k200Percent, ...; 0 for kScaleFactorNone.
float GetScaleForResourceScaleFactor(ResourceScaleFactor scale_factor);

// The scale factors this build ships resources for: k100Percent and
// k200Percent.
const std::vector<ResourceScaleFactor>& GetSupportedResourceScaleFactors();

// The supported scale factor nearest |scale|.
ResourceScaleFactor GetSupportedResourceScaleFactor(float scale);

}  // namespace ui

#endif  // UI_BASE_RESOURCE_RESOURCE_SCALE_FACTOR_H_
