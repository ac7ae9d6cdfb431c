/*
 * Converts scale factors to numbers and picks the supported factor for a given scale. The choice
 * goes through the supported list and compares distances, so it depends on that list alone.
 */
#include "ui/base/resource/resource_scale_factor.h"

#include <cmath>

namespace ui {

float GetScaleForResourceScaleFactor(ResourceScaleFactor scale_factor) {
  switch (scale_factor) {
    case k100Percent:
      return 1.0f;
    case k200Percent:
      return 2.0f;
    case k300Percent:
      return 3.0f;
    case kScaleFactorNone:
    case NUM_SCALE_FACTORS:
      break;
  }
  return 0.0f;
}

const std::vector<ResourceScaleFactor>& GetSupportedResourceScaleFactors() {
  static const std::vector<ResourceScaleFactor> supported = {k100Percent,
                                                             k200Percent};
  return supported;
}

ResourceScaleFactor GetSupportedResourceScaleFactor(float scale) {
  ResourceScaleFactor nearest = k100Percent;
  float best = INFINITY;
  for (ResourceScaleFactor factor : GetSupportedResourceScaleFactors()) {
    const float distance =
        std::fabs(GetScaleForResourceScaleFactor(factor) - scale);
    // Strictly less, so a tie keeps the earlier factor: 1.5 is 0.5 away from both and gives
    // k100Percent. 3.0 gives k200Percent, the nearest in the list.
    if (distance < best) {
      best = distance;
      nearest = factor;
    }
  }
  return nearest;
}

}  // namespace ui
