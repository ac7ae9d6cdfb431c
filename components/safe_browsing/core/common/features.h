// The safe-browsing features that change the settings page's texts.
#ifndef COMPONENTS_SAFE_BROWSING_CORE_COMMON_FEATURES_H_
#define COMPONENTS_SAFE_BROWSING_CORE_COMMON_FEATURES_H_

#include "base/feature_list.h"

namespace safe_browsing {

// The updated description of enhanced protection.
BASE_DECLARE_FEATURE(kEnhancedProtectionSettingsUpdate);
// Standard protection checks addresses in real time by hash prefix.
BASE_DECLARE_FEATURE(kHashRealTimeLookup);

}  // namespace safe_browsing

#endif  // COMPONENTS_SAFE_BROWSING_CORE_COMMON_FEATURES_H_
