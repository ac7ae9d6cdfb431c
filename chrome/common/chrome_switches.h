// Command-line switches of the browser process.
#ifndef CHROME_COMMON_CHROME_SWITCHES_H_
#define CHROME_COMMON_CHROME_SWITCHES_H_

namespace switches {

// Enrolment token for cloud management of the browser.
inline constexpr char kCloudManagementEnrollmentToken[] =
    "cloud-management-enrollment-token";
// Start-up fails when the enrolment fails.
inline constexpr char kCloudManagementEnrollmentMandatory[] =
    "cloud-management-enrollment-mandatory";
// Directory of the browser's user data: profiles and state files.
inline constexpr char kUserDataDir[] = "user-data-dir";
// Locale of the browser's user interface.
inline constexpr char kLang[] = "lang";

}  // namespace switches

#endif  // CHROME_COMMON_CHROME_SWITCHES_H_
