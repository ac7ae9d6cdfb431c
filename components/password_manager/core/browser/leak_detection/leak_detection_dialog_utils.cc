/*
 * Builds the address of the password checkup page from a fixed string, as a new GURL per call.
 */
#include "components/password_manager/core/browser/leak_detection/leak_detection_dialog_utils.h"

namespace password_manager {

namespace {
constexpr char kPasswordCheckupURL[] =
    "https://passwords.platform.example/checkup?utm_source=browser";
}  // namespace

GURL GetPasswordCheckupURL() {
  return GURL(kPasswordCheckupURL);
}

}  // namespace password_manager
