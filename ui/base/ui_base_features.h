// Features of the UI base.
#ifndef UI_BASE_UI_BASE_FEATURES_H_
#define UI_BASE_UI_BASE_FEATURES_H_

#include "base/feature_list.h"

namespace features {

// The 2023 refresh of the browser's look, menus included. On by default.
BASE_DECLARE_FEATURE(kChromeRefresh2023);

bool IsChromeRefresh2023();

}  // namespace features

#endif  // UI_BASE_UI_BASE_FEATURES_H_
