// Address of the password manager's internal page.
#ifndef COMPONENTS_PASSWORD_MANAGER_CONTENT_COMMON_WEB_UI_CONSTANTS_H_
#define COMPONENTS_PASSWORD_MANAGER_CONTENT_COMMON_WEB_UI_CONSTANTS_H_

namespace password_manager {

inline constexpr char kChromeUIPasswordManagerHost[] = "password-manager";
inline constexpr char kChromeUIPasswordManagerURL[] =
    "chrome://password-manager/";

}  // namespace password_manager

#endif  // COMPONENTS_PASSWORD_MANAGER_CONTENT_COMMON_WEB_UI_CONSTANTS_H_
