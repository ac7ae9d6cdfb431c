/*
 * Builds the settings page under different languages, identities and feature states and compares
 * the strings in its data source with the tables below. The tables split the page's keys into
 * vendor labels, feedback addresses, platform addresses, ad-privacy texts and other platform
 * texts; searchNoResultsHelp stands apart. One test requires all of these together to match the
 * page's keys exactly, and the others check values or spelling. Locale, identity and features are
 * process-wide state, so they have to be in place before Build is called.
 */
#include "chrome/browser/ui/webui/settings/settings_ui.h"

#include <set>
#include <string>
#include <vector>

#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/browser/ui/webui/test/web_ui_page_test.h"
#include "chrome/common/url_constants.h"
#include "chrome/common/webui_url_constants.h"
#include "components/safe_browsing/core/common/features.h"
#include "gtest/gtest.h"
#include "ui/base/l10n/l10n_util.h"

namespace settings {
namespace {

struct KeyAndId {
  const char* key;
  int id;
};

// The vendor section, with no row for 1997.
constexpr KeyAndId kVendorSection[] = {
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

// The keys that hold the feedback address as it is.
constexpr const char* kFeedbackKeys[] = {
    "addressesAndPaymentMethodsLearnMoreURL",
    "adPrivacyLearnMoreURL",
    "cookiesSettingsHelpCenterURL",
    "trackingProtectionHelpCenterURL",
    "firstPartySetsLearnMoreURL",
    "safeBrowsingHelpCenterURL",
    "syncAndGoogleServicesLearnMoreURL",
    "exceptionsLearnMoreURL",
    "chooserHidOverviewUrl",
    "chooserSerialOverviewUrl",
    "chooserUsbOverviewURL",
    "searchExplanationLearnMoreURL",
};

// The platform's addresses, kept.
struct KeyAndUrl {
  const char* key;
  const char* url;
};
constexpr KeyAndUrl kPlatformUrls[] = {
    {"doNotTrackLearnMoreURL", chrome::kDoNotTrackLearnMoreURL},
    {"enhancedProtectionHelpCenterURL",
     chrome::kEnhancedProtectionHelpCenterURL},
    {"bluetoothAdapterOffHelpURL", chrome::kBluetoothAdapterOffHelpURL},
    {"resetPageLearnMoreUrl", chrome::kResetProfileSettingsLearnMoreURL},
    {"safetyHubHelpCenterURL", chrome::kSafetyHubHelpCenterURL},
    {"composeLearnMorePageURL", chrome::kComposeLearnMorePageURL},
    {"managePaymentMethodsUrl", chrome::kManagePaymentMethodsURL},
};

// The texts that link to the platform's ad-privacy help.
constexpr const char* kAdPrivacyTexts[] = {
    "topicsPageLearnMoreBullet3",
    "fledgePageLearnMoreBullet3",
    "manageTopicsPageLearnMoreLink",
    "topicsPageDisclaimerDesktop",
    "topicsPageFooterV2",
    "fledgePageFooterV2",
};

// The platform's localized keys beside the vendor steps.
constexpr const char* kPlatformTexts[] = {
    "resetPageTitle",
    "autofillPageTitle",
    "signedOutUserLabel",
    "downloadsPageTitle",
    "downloadLocation",
    "changeDownloadLocation",
    "promptForDownload",
    "openFileTypesAutomatically",
    "showDownloadsWhenDone",
    "extensionsPageTitle",
    "performancePageTitle",
    "syncPageTitle",
    "adPrivacyPageTitle",
    "topicsPageTitle",
    "privacyGuideLabel",
    "privacyPageTitle",
    "safeBrowsingEnhancedDesc",
    "safeBrowsingStandardDesc",
    "searchSuggestPref",
    "secureDns",
    "safetyCheckSectionTitle",
    "searchPrompt",
    "searchNoResults",
    "searchResults",
    "clearSearch",
    "searchPageTitle",
    "searchEnginesManage",
    "searchExplanation",
    "siteSettings",
};

class SettingsUITest : public WebUIPageTest {
 protected:
  // Makes a new page on each call, so a change of locale, identity or feature is visible only in a
  // Build that follows it.
  base::Value::Dict Build() {
    return BuildPage<SettingsUI>(chrome::kChromeUISettingsHost);
  }
};

// The row checks read the expected text from the same resources as the page, so they would also
// pass if both used the wrong language. The section name rules that out: zuvTab must match a text
// written out here for each locale.
TEST_F(SettingsUITest, VendorSectionInEachLocale) {
  struct Case {
    const char* locale;
    const char* section_name;
  } cases[] = {{"en-US", "Vexo features"}, {"zh-CN", "Vexo 特色功能"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    SetLocale(c.locale);
    const base::Value::Dict strings = Build();
    for (const KeyAndId& row : kVendorSection)
      EXPECT_EQ(l10n_util::GetStringUTF8(row.id), Get(strings, row.key))
          << row.key;
    EXPECT_EQ(c.section_name, Get(strings, "zuvTab"));
  }
}

// Every key of the page is one this test knows: the ten vendor section keys
// and no eleventh, the feedback keys, the platform's keys.
TEST_F(SettingsUITest, ExactlyTheKnownKeys) {
  // The groups don't overlap and add up to 65 keys: 10 vendor labels, 12 feedback keys,
  // searchNoResultsHelp, 7 platform addresses, 6 ad-privacy texts and 29 other texts.
  std::set<std::string> expected;
  for (const KeyAndId& row : kVendorSection)
    expected.insert(row.key);
  for (const char* key : kFeedbackKeys)
    expected.insert(key);
  expected.insert("searchNoResultsHelp");
  for (const KeyAndUrl& row : kPlatformUrls)
    expected.insert(row.key);
  for (const char* key : kAdPrivacyTexts)
    expected.insert(key);
  for (const char* key : kPlatformTexts)
    expected.insert(key);

  std::set<std::string> actual;
  for (const auto [key, value] : Build())
    actual.insert(key);
  // Fails in both directions: for a key added to the page but not listed here, and for a listed
  // key the page no longer has.
  EXPECT_EQ(expected, actual);
}

TEST_F(SettingsUITest, FeedbackKeysHoldTheAddressOfThatMoment) {
  struct Case {
    const char* locale;
    const char* guid;
  } cases[] = {
      {"en-US", "0123456789ABCDEF0123456789ABCDEF"},
      {"zh-CN", "FEDCBA9876543210FEDCBA9876543210"},
      // Before start-up the identity is empty.
      {"en-US", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    SetLocale(c.locale);
    SetIdentity(c.guid);
    // Taken after SetLocale and SetIdentity and before Build, so that it is the address the page
    // should pick up in this round.
    const std::string feedback = zuv::GetProblemFeedBackUrl();
    // Stops here if the address lacks the identity, since the comparison below would then agree on
    // a wrong address. The closing & marks the end of the value: the first case must contain
    // onlyKey=0123456789ABCDEF0123456789ABCDEF& and a longer value doesn't pass.
    ASSERT_NE(std::string::npos,
              feedback.find(std::string("onlyKey=") + c.guid + "&"));
    const base::Value::Dict strings = Build();
    for (const char* key : kFeedbackKeys)
      EXPECT_EQ(feedback, Get(strings, key)) << key;
  }
}

TEST_F(SettingsUITest, SearchNoResultsHelpLinksTheFeedbackPage) {
  SetIdentity("0123456789ABCDEF0123456789ABCDEF");
  const std::string feedback = zuv::GetProblemFeedBackUrl();
  // The address is joined into the expected texts once, so the identity is set beforehand and must
  // not change within the loop; only the language does.
  struct Case {
    const char* locale;
    std::string expected;
  } cases[] = {
      {"en-US",
       "Can't find what you're looking for? <a target=\"_blank\" "
       "href=\"" +
           feedback + "\">Get help</a>"},
      {"zh-CN", "找不到您要查找的内容？<a target=\"_blank\" href=\"" +
                    feedback + "\">获取帮助</a>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    SetLocale(c.locale);
    const base::Value::Dict strings = Build();
    EXPECT_EQ(c.expected, Get(strings, "searchNoResultsHelp"));
    // Formats the message by its id as well, which ties the key to that resource in addition to
    // the written-out text.
    EXPECT_EQ(base::UTF16ToUTF8(l10n_util::GetStringFUTF16(
                  7142, base::ASCIIToUTF16(feedback))),
              Get(strings, "searchNoResultsHelp"));
  }
}

TEST_F(SettingsUITest, SafeBrowsingHelpWhateverTheFeatures) {
  const std::string feedback = zuv::GetProblemFeedBackUrl();
  std::set<std::string> enhanced_texts, standard_texts;
  for (bool enhanced_update : {false, true}) {
    for (bool hash_lookup : {false, true}) {
      SCOPED_TRACE(testing::Message() << enhanced_update << hash_lookup);
      std::vector<const base::Feature*> enabled, disabled;
      (enhanced_update ? enabled : disabled)
          .push_back(&safe_browsing::kEnhancedProtectionSettingsUpdate);
      (hash_lookup ? enabled : disabled)
          .push_back(&safe_browsing::kHashRealTimeLookup);
      // Set before Build, because the page reads the features while it is built. The object ends
      // with the round and restores the previous features, so the four combinations don't build on
      // each other.
      base::test::ScopedFeatureList features;
      features.InitWithFeatures(enabled, disabled);

      const base::Value::Dict strings = Build();
      EXPECT_EQ(feedback, Get(strings, "safeBrowsingHelpCenterURL"));
      EXPECT_EQ(chrome::kEnhancedProtectionHelpCenterURL,
                Get(strings, "enhancedProtectionHelpCenterURL"));
      enhanced_texts.insert(Get(strings, "safeBrowsingEnhancedDesc"));
      standard_texts.insert(Get(strings, "safeBrowsingStandardDesc"));
    }
  }
  // The features did change the page.
  EXPECT_EQ(2u, enhanced_texts.size());
  // Four rounds must give exactly two texts for each description. One would mean its feature had
  // no effect, and three or four that the other feature influences it too.
  EXPECT_EQ(2u, standard_texts.size());
}

TEST_F(SettingsUITest, PlatformKeysKeepThePlatformsValues) {
  SetIdentity("0123456789ABCDEF0123456789ABCDEF");
  const std::string feedback = zuv::GetProblemFeedBackUrl();
  const base::Value::Dict strings = Build();
  for (const KeyAndUrl& row : kPlatformUrls)
    EXPECT_EQ(row.url, Get(strings, row.key)) << row.key;
  // Two checks per text: the link goes to the platform's ad-privacy help, and the feedback address
  // does not occur anywhere in the text.
  for (const char* key : kAdPrivacyTexts) {
    const std::string text = Get(strings, key);
    EXPECT_NE(std::string::npos,
              text.find(std::string("href=\"") +
                        chrome::kAdPrivacyLearnMoreURL + "\""))
        << key;
    EXPECT_EQ(std::string::npos, text.find(feedback)) << key;
  }
  // These literal English texts rely on the en-US locale set by the fixture's constructor.
  EXPECT_EQ("Signed out", Get(strings, "signedOutUserLabel"));
  EXPECT_EQ("Extensions", Get(strings, "extensionsPageTitle"));
  EXPECT_EQ("Search engine used in the address bar",
            Get(strings, "searchExplanation"));
}

TEST_F(SettingsUITest, ChooserKeysKeepTheirCase) {
  const base::Value::Dict strings = Build();
  for (const char* key : {"chooserHidOverviewUrl", "chooserSerialOverviewUrl",
                          "chooserUsbOverviewURL"}) {
    // The lookup is case-sensitive, so each key must exist in the spelling given here and, in the
    // second loop, must be absent with its ending swapped between Url and URL.
    EXPECT_TRUE(strings.FindString(key)) << key;
  }
  for (const char* key : {"chooserHidOverviewURL", "chooserSerialOverviewURL",
                          "chooserUsbOverviewUrl"}) {
    EXPECT_FALSE(strings.Find(key)) << key;
  }
}

}  // namespace
}  // namespace settings
