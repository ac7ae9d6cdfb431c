// Helpers of the password leak warnings.
#ifndef COMPONENTS_PASSWORD_MANAGER_CORE_BROWSER_LEAK_DETECTION_LEAK_DETECTION_DIALOG_UTILS_H_
#define COMPONENTS_PASSWORD_MANAGER_CORE_BROWSER_LEAK_DETECTION_LEAK_DETECTION_DIALOG_UTILS_H_

#include "url/gurl.h"

namespace password_manager {

// The page that checks the saved passwords of the user's account.
GURL GetPasswordCheckupURL();

}  // namespace password_manager

#endif  // COMPONENTS_PASSWORD_MANAGER_CORE_BROWSER_LEAK_DETECTION_LEAK_DETECTION_DIALOG_UTILS_H_
