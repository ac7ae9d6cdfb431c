/*
 * Defines a feature that is on by default and the function that queries it.
 */
#include "ui/base/ui_base_features.h"

namespace features {

BASE_FEATURE(kChromeRefresh2023,
             "ChromeRefresh2023",
             base::FEATURE_ENABLED_BY_DEFAULT);

bool IsChromeRefresh2023() {
  return base::FeatureList::IsEnabled(kChromeRefresh2023);
}

}  // namespace features
