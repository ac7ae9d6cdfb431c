// Addresses of the platform's help and learn-more pages.
#ifndef CHROME_COMMON_URL_CONSTANTS_H_
#define CHROME_COMMON_URL_CONSTANTS_H_

namespace chrome {

// Help command.
inline constexpr char kChromeHelpViaKeyboardURL[] =
    "https://support.platform.example/?p=help&ctx=keyboard";
// The p parameter picks the help topic. The address already has a query, so a further parameter
// has to be joined with '&', as ctx is above.
inline constexpr char kChooserUsbOverviewURL[] =
    "https://support.platform.example/?p=usb_overview";

// Password manager page.
inline constexpr char kFamilyGroupCreateURL[] =
    "https://families.platform.example/create";
// The two family addresses choose their page by path and carry no query.
inline constexpr char kFamilyGroupViewURL[] =
    "https://families.platform.example/view";
inline constexpr char kPasswordManagerImportLearnMoreURL[] =
    "https://support.platform.example/?p=password_import";
// A topic of its own, separate from the import topic above.
inline constexpr char kPasswordManagerLearnMoreURL[] =
    "https://support.platform.example/?p=password_manager";
inline constexpr char kPasswordSharingLearnMoreURL[] =
    "https://support.platform.example/?p=password_sharing";
// This topic begins with the whole sharing topic, so a text search for "password_sharing" finds
// both; compare complete values.
inline constexpr char kPasswordSharingTroubleshootURL[] =
    "https://support.platform.example/?p=password_sharing_troubleshoot";
inline constexpr char kSyncTrustedVaultLearnMoreURL[] =
    "https://support.platform.example/?p=trusted_vault";
// Leads to the passwords host, not to a help topic like the line before it.
inline constexpr char kSyncTrustedVaultOptInURL[] =
    "https://passwords.platform.example/encryption/enroll";

// Settings page.
inline constexpr char kAdPrivacyLearnMoreURL[] =
    "https://support.platform.example/?p=ad_privacy";
inline constexpr char kBluetoothAdapterOffHelpURL[] =
    "https://support.platform.example/?p=bluetooth_adapter_off";
inline constexpr char kComposeLearnMorePageURL[] =
    "https://support.platform.example/?p=compose";
inline constexpr char kDoNotTrackLearnMoreURL[] =
    "https://support.platform.example/?p=do_not_track";
// An ordinary topic on the help host, whatever the constant's ending suggests.
inline constexpr char kEnhancedProtectionHelpCenterURL[] =
    "https://support.platform.example/?p=enhanced_protection";
// The payments page has its own host and is chosen by path.
inline constexpr char kManagePaymentMethodsURL[] =
    "https://pay.platform.example/payment-methods";
// The topic is shorter than the constant: "reset_settings", without the profile.
inline constexpr char kResetProfileSettingsLearnMoreURL[] =
    "https://support.platform.example/?p=reset_settings";
inline constexpr char kSafetyHubHelpCenterURL[] =
    "https://support.platform.example/?p=safety_hub";

// Extensions page.
inline constexpr char kEnhancedSafeBrowsingWarningHelpURL[] =
    "https://support.platform.example/?p=esb_extension_warning";
// Topic and constant are worded differently, so look for "extension_access_requests" when tracing
// this link.
inline constexpr char kShowAccessRequestsInToolbarLearnMoreURL[] =
    "https://support.platform.example/?p=extension_access_requests";
inline constexpr char kSuspiciousExtensionInstallHelpURL[] =
    "https://support.platform.example/?p=suspicious_extension_install";

}  // namespace chrome

#endif  // CHROME_COMMON_URL_CONSTANTS_H_
