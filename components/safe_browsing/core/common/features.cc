/*
 * Defines the feature flags, both off by default; an override must use the quoted name, not the
 * constant's.
 */
#include "components/safe_browsing/core/common/features.h"

namespace safe_browsing {

BASE_FEATURE(kEnhancedProtectionSettingsUpdate,
             "EnhancedProtectionSettingsUpdate",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kHashRealTimeLookup,
             "SafeBrowsingHashRealTimeLookup",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace safe_browsing
