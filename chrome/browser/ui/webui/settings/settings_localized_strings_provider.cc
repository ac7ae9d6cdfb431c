/*
 * Fills the settings page's data source with the texts and addresses that the page looks up by
 * key. AddLocalizedStrings is the entry point and calls one helper per section; a helper adds a
 * table of keys and message ids, then any strings that need a choice, an address or a filled-in
 * link. Some help keys hold the vendor's feedback address and others keep the platform's.
 * Everything is resolved while the page is being built, so language, feature state and
 * installation identity must be set before that. No key is added twice, so the helpers don't
 * depend on their order.
 */
#include "chrome/browser/ui/webui/settings/settings_localized_strings_provider.h"

#include <string>

#include "base/feature_list.h"
#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/common/url_constants.h"
#include "chrome/grit/generated_resources.h"
#include "components/safe_browsing/core/common/features.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/webui/web_ui_util.h"

namespace settings {

namespace {

// zuv: the vendor's feedback page, built anew, under a platform help key.
void AddFeedbackUrl(content::WebUIDataSource* html_source, const char* key) {
  // The address carries the installation identity in its onlyKey parameter, so it is fetched for
  // each key and not cached: a page built after the identity changes gets the new one, while a
  // source already filled keeps the old text.
  html_source->AddString(key, zuv::GetProblemFeedBackUrl());  // zuv:
}

void AddResetStrings(content::WebUIDataSource* html_source) {
  // Each row pairs the key the page asks for with a message id, which is looked up in the language
  // loaded at the time of the call. A plain text belongs in the table; one with a placeholder
  // needs GetStringFUTF16 instead, as in AddPrivacySandboxStrings.
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"resetPageTitle", IDS_SETTINGS_RESET_TITLE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
  html_source->AddString(
      "resetPageLearnMoreUrl",
      std::string(chrome::kResetProfileSettingsLearnMoreURL));
}

void AddAutofillStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"autofillPageTitle", IDS_SETTINGS_AUTOFILL_TITLE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
  // The payment link keeps the platform's address, while the learn-more link of the same section
  // goes to the feedback page.
  html_source->AddString("managePaymentMethodsUrl",
                         std::string(chrome::kManagePaymentMethodsURL));
  // zuv:
  AddFeedbackUrl(html_source, "addressesAndPaymentMethodsLearnMoreURL");
  html_source->AddLocalizedString("signedOutUserLabel",
                                  IDS_SETTINGS_SIGNED_OUT_USER_LABEL);
}

void AddDownloadsStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"downloadsPageTitle", IDS_SETTINGS_DOWNLOADS_TITLE},
      {"downloadLocation", IDS_SETTINGS_DOWNLOAD_LOCATION},
      {"changeDownloadLocation", IDS_SETTINGS_CHANGE_DOWNLOAD_LOCATION},
      {"promptForDownload", IDS_SETTINGS_PROMPT_FOR_DOWNLOAD},
      {"openFileTypesAutomatically",
       IDS_SETTINGS_OPEN_FILE_TYPES_AUTOMATICALLY},
      {"showDownloadsWhenDone", IDS_SETTINGS_SHOW_DOWNLOADS_WHEN_DONE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddPerformanceStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"performancePageTitle", IDS_SETTINGS_PERFORMANCE_TITLE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddPrivacyGuideStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"privacyGuideLabel", IDS_SETTINGS_PRIVACY_GUIDE_LABEL},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddPrivacyStrings(content::WebUIDataSource* html_source,
                       Profile* profile) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"privacyPageTitle", IDS_SETTINGS_PRIVACY_TITLE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
  // The feature is read here, once per page build, and the page sees the same key in either state.
  // With kEnhancedProtectionSettingsUpdate on, the key gets the UPDATED text; with it off, the
  // plain DESC text.
  html_source->AddLocalizedString(
      "safeBrowsingEnhancedDesc",
      base::FeatureList::IsEnabled(
          safe_browsing::kEnhancedProtectionSettingsUpdate)
          ? IDS_SETTINGS_SAFEBROWSING_ENHANCED_DESC_UPDATED
          : IDS_SETTINGS_SAFEBROWSING_ENHANCED_DESC);
  // Chosen by its own feature, independently of the one above, so the two descriptions can appear
  // in four combinations.
  html_source->AddLocalizedString(
      "safeBrowsingStandardDesc",
      base::FeatureList::IsEnabled(safe_browsing::kHashRealTimeLookup)
          ? IDS_SETTINGS_SAFEBROWSING_STANDARD_DESC_HASH_REAL_TIME
          : IDS_SETTINGS_SAFEBROWSING_STANDARD_DESC);
  // Stays the platform's address, although the similar safeBrowsingHelpCenterURL in
  // AddLocalizedStrings holds the feedback page.
  html_source->AddString("enhancedProtectionHelpCenterURL",
                         std::string(chrome::kEnhancedProtectionHelpCenterURL));
}

void AddPersonalizationOptionsStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"searchSuggestPref", IDS_SETTINGS_SEARCH_SUGGEST_PREF},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddSafetyCheckStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"safetyCheckSectionTitle", IDS_SETTINGS_SAFETY_CHECK_TITLE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
  html_source->AddString("safetyHubHelpCenterURL",
                         std::string(chrome::kSafetyHubHelpCenterURL));
}

void AddSearchInSettingsStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"searchPrompt", IDS_SETTINGS_SEARCH_PROMPT},
      {"searchNoResults", IDS_SETTINGS_SEARCH_NO_RESULTS},
      {"searchResults", IDS_SETTINGS_SEARCH_RESULTS},
      {"clearSearch", IDS_SETTINGS_CLEAR_SEARCH},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddSearchStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"searchPageTitle", IDS_SETTINGS_SEARCH_ENGINE},
      {"searchEnginesManage", IDS_SETTINGS_SEARCH_MANAGE_SEARCH_ENGINES},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddSiteSettingsStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"siteSettings", IDS_SETTINGS_SITE_SETTINGS},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

}  // namespace

// This helper and the next three sit outside the unnamed namespace because the header declares
// them, so other files can call them.
void AddSharedSyncPageStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"syncPageTitle", IDS_SETTINGS_SYNC_TITLE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddSecureDnsStrings(content::WebUIDataSource* html_source) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"secureDns", IDS_SETTINGS_SECURE_DNS},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

// zuv: the vendor section's labels, one table.
void AddZuvStrings(content::WebUIDataSource* html_source) {
  // The ids are literal numbers that must agree with the message resources, and the unit test
  // holds a copy of the table, so change both together. The numbers are not a continuous run: 1997
  // has no row, and zuvTab uses 11102 between 1999 and 2000.
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"zuvWebstoreUrl", 1988},
      {"shortcutTitle", 1994},
      {"screenshotEnableTip", 1995},
      {"screenshotModify", 1996},
      {"bossEnableTip", 1998},
      {"doubleClickCloseTab", 1999},
      {"zuvTab", 11102},
      {"bookmarkOpenInNewtab", 2000},
      {"omniboxOpenInNewtab", 2001},
      {"clearDataOnExit", 2002},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
}

void AddPrivacySandboxStrings(content::WebUIDataSource* html_source,
                              Profile* profile) {
  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"adPrivacyPageTitle", IDS_SETTINGS_AD_PRIVACY_PAGE_TITLE},
      {"topicsPageTitle", IDS_SETTINGS_TOPICS_PAGE_TITLE},
  };
  html_source->AddLocalizedStrings(kLocalizedStrings);
  // Only this bare address is the feedback page; the links inside the texts below still lead to
  // the platform's ad-privacy help.
  AddFeedbackUrl(html_source, "adPrivacyLearnMoreURL");  // zuv:

  // Texts that link to the platform's ad-privacy help.
  static constexpr webui::LocalizedString kLinkedStrings[] = {
      {"topicsPageLearnMoreBullet3",
       IDS_SETTINGS_TOPICS_PAGE_LEARN_MORE_BULLET_3},
      {"fledgePageLearnMoreBullet3",
       IDS_SETTINGS_FLEDGE_PAGE_LEARN_MORE_BULLET_3},
      {"manageTopicsPageLearnMoreLink",
       IDS_SETTINGS_MANAGE_TOPICS_PAGE_LEARN_MORE_LINK},
      {"topicsPageDisclaimerDesktop",
       IDS_SETTINGS_TOPICS_PAGE_DISCLAIMER_DESKTOP},
      {"topicsPageFooterV2", IDS_SETTINGS_TOPICS_PAGE_FOOTER_V2},
      {"fledgePageFooterV2", IDS_SETTINGS_FLEDGE_PAGE_FOOTER_V2},
  };
  // GetStringFUTF16 takes UTF-16 replacements, so the ASCII address is converted once, ahead of
  // the loop.
  const std::u16string help_url =
      base::ASCIIToUTF16(chrome::kAdPrivacyLearnMoreURL);
  // Each message has a placeholder in its link that the address fills, for example the href in
  // topicsPageFooterV2. The source's own AddLocalizedStrings takes no replacement text, which is
  // why these rows have a separate table and go through AddString.
  for (const webui::LocalizedString& text : kLinkedStrings) {
    html_source->AddString(text.name,
                           l10n_util::GetStringFUTF16(text.id, help_url));
  }
}

// Adding a key here or in a helper also means listing it in the unit test, which compares the
// page's whole key set.
void AddLocalizedStrings(content::WebUIDataSource* html_source,
                         Profile* profile,
                         content::WebContents* web_contents) {
  AddResetStrings(html_source);
  AddAutofillStrings(html_source);
  AddDownloadsStrings(html_source);
  AddZuvStrings(html_source);  // zuv:
  html_source->AddLocalizedString("extensionsPageTitle",
                                  IDS_SETTINGS_EXTENSIONS_TITLE);
  AddPerformanceStrings(html_source);
  AddSharedSyncPageStrings(html_source);
  AddPrivacySandboxStrings(html_source, profile);
  AddPrivacyGuideStrings(html_source);
  AddPrivacyStrings(html_source, profile);

  // zuv: whatever the safe-browsing features, the feedback page.
  AddFeedbackUrl(html_source, "cookiesSettingsHelpCenterURL");       // zuv:
  AddFeedbackUrl(html_source, "trackingProtectionHelpCenterURL");    // zuv:
  AddFeedbackUrl(html_source, "firstPartySetsLearnMoreURL");         // zuv:
  AddFeedbackUrl(html_source, "safeBrowsingHelpCenterURL");          // zuv:
  AddFeedbackUrl(html_source, "syncAndGoogleServicesLearnMoreURL");  // zuv:

  html_source->AddString("composeLearnMorePageURL",
                         std::string(chrome::kComposeLearnMorePageURL));
  html_source->AddString("doNotTrackLearnMoreURL",
                         std::string(chrome::kDoNotTrackLearnMoreURL));
  AddFeedbackUrl(html_source, "exceptionsLearnMoreURL");  // zuv:

  AddPersonalizationOptionsStrings(html_source);
  AddSecureDnsStrings(html_source);
  html_source->AddString("bluetoothAdapterOffHelpURL",
                         std::string(chrome::kBluetoothAdapterOffHelpURL));
  // Keys are case-sensitive and these differ: the HID and serial ones end in Url, the USB one in
  // URL. The unit test requires exactly this spelling, so don't make them uniform.
  AddFeedbackUrl(html_source, "chooserHidOverviewUrl");     // zuv:
  AddFeedbackUrl(html_source, "chooserSerialOverviewUrl");  // zuv:
  AddFeedbackUrl(html_source, "chooserUsbOverviewURL");     // zuv:
  AddSafetyCheckStrings(html_source);

  // The help text for a search without results is not a row of this helper's table, because its
  // link is filled in below.
  AddSearchInSettingsStrings(html_source);
  // zuv: the feedback page in the link of the no-results help.
  html_source->AddString("searchNoResultsHelp",
                         l10n_util::GetStringFUTF16(
                             IDS_SETTINGS_SEARCH_NO_RESULTS_HELP,
                             base::ASCIIToUTF16(zuv::GetProblemFeedBackUrl())));
  AddSearchStrings(html_source);
  html_source->AddLocalizedString("searchExplanation",
                                  IDS_SETTINGS_SEARCH_EXPLANATION);
  AddFeedbackUrl(html_source, "searchExplanationLearnMoreURL");  // zuv:
  AddSiteSettingsStrings(html_source);
}

}  // namespace settings
