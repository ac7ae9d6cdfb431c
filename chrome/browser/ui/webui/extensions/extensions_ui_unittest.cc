/*
 * Builds the extensions page under various locales, identities, preferences and profiles, and
 * checks the strings it leaves behind. A test first sets the state, then builds the page, then
 * compares the returned dictionary, because the page takes its values while it is built. The
 * settings page is built next to it where the two must agree or where both must carry the vendor's
 * keys.
 */
#include "chrome/browser/ui/webui/extensions/extensions_ui.h"

#include <string>

#include "base/util_vorq/tool_service.h"
#include "chrome/browser/ui/webui/settings/settings_ui.h"
#include "chrome/browser/ui/webui/test/web_ui_page_test.h"
#include "chrome/common/pref_names.h"
#include "chrome/common/url_constants.h"
#include "chrome/common/webui_url_constants.h"
#include "components/prefs/pref_service.h"
#include "gtest/gtest.h"

namespace extensions {
namespace {

class ExtensionsUITest : public WebUIPageTest {
 protected:
  // Each call builds the page anew, so two calls in one test can show a state before and after a
  // change.
  base::Value::Dict Build() {
    return BuildPage<ExtensionsUI>(chrome::kChromeUIExtensionsHost);
  }
};

// The link text changes with the locale while the store address stays the same, although both come
// from localized strings. Each row has its own identity, so a feedback address left over from the
// first row would fail the search in the second.
TEST_F(ExtensionsUITest, VendorKeysInEachLocale) {
  struct Case {
    const char* locale;
    const char* guid;
    const char* link_text;
  } cases[] = {
      {"en-US", "0123456789ABCDEF0123456789ABCDEF",
       "Get more extensions from the Vexo store"},
      {"zh-CN", "FEDCBA9876543210FEDCBA9876543210",
       "从 Vexo 扩展商店获取更多扩展程序"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    SetLocale(c.locale);
    // Has to come before Build, which writes the identity into the feedback address.
    SetIdentity(c.guid);
    const base::Value::Dict strings = Build();
    EXPECT_EQ(c.link_text, Get(strings, "zuvOpenWebstore"));
    EXPECT_EQ("https://www.vexo-browser.example/webstore/",
              Get(strings, "zuvWebstoreUrl"));
    EXPECT_EQ(zuv::GetProblemFeedBackUrl(),
              Get(strings, "hostPermissionsLearnMoreLink"));
    EXPECT_NE(std::string::npos,
              Get(strings, "hostPermissionsLearnMoreLink").find(c.guid));
  }
}

// Compares the two pages with each other and not with a literal, so they must be built under the
// same locale. A store address changed for one page alone fails here.
TEST_F(ExtensionsUITest, StoreAddressSameAsTheSettingsPages) {
  for (const char* locale : {"en-US", "zh-CN"}) {
    SCOPED_TRACE(locale);
    SetLocale(locale);
    const base::Value::Dict settings_strings =
        BuildPage<settings::SettingsUI>(chrome::kChromeUISettingsHost);
    EXPECT_EQ(Get(settings_strings, "zuvWebstoreUrl"),
              Get(Build(), "zuvWebstoreUrl"));
  }
}

TEST_F(ExtensionsUITest, PlatformKeysKeepThePlatformsValues) {
  struct Case {
    const char* locale;
    const char* more_extensions;
  } cases[] = {
      {"en-US",
       "https://addons.platform.example/category/"
       "extensions?utm_source=ext_sidebar&hl=en-US"},
      {"zh-CN",
       "https://addons.platform.example/category/"
       "extensions?utm_source=ext_sidebar&hl=zh-CN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    SetLocale(c.locale);
    const base::Value::Dict strings = Build();
    // The two expected addresses differ only in their ending, hl=en-US against hl=zh-CN, so this
    // also shows that the locale set above reached the page.
    EXPECT_EQ(c.more_extensions, Get(strings, "getMoreExtensionsUrl"));
    EXPECT_EQ(chrome::kSuspiciousExtensionInstallHelpURL,
              Get(strings, "suspiciousInstallHelpUrl"));
    EXPECT_EQ(chrome::kEnhancedSafeBrowsingWarningHelpURL,
              Get(strings, "enhancedSafeBrowsingWarningHelpUrl"));
    EXPECT_EQ(chrome::kShowAccessRequestsInToolbarLearnMoreURL,
              Get(strings, "showAccessRequestsInToolbarLearnMoreLink"));
  }
}

TEST_F(ExtensionsUITest, DevModeFollowsThePreference) {
  // FindBool gives an empty optional for a missing key, which does not equal false, so this checks
  // that the key exists as well as its default.
  EXPECT_EQ(false, Build().FindBool("inDevMode"));
  // The dictionary built above is not affected; the new value is seen because the next line builds
  // the page again.
  profile().GetPrefs()->SetBoolean(prefs::kExtensionsUIDeveloperMode, true);
  EXPECT_EQ(true, Build().FindBool("inDevMode"));
}

// The vendor's keys have no condition: an off-the-record page has them too.
TEST_F(ExtensionsUITest, OffTheRecordPagesHoldTheVendorKeys) {
  Profile* otr = profile().GetPrimaryOTRProfile(/*create_if_needed=*/true);
  // The profile is passed explicitly here, as Build has no way to choose the off-the-record one.
  const base::Value::Dict extensions_strings =
      BuildPage<ExtensionsUI>(chrome::kChromeUIExtensionsHost, otr);
  EXPECT_EQ("https://www.vexo-browser.example/webstore/",
            Get(extensions_strings, "zuvWebstoreUrl"));
  EXPECT_EQ(zuv::GetProblemFeedBackUrl(),
            Get(extensions_strings, "hostPermissionsLearnMoreLink"));
  const base::Value::Dict settings_strings =
      BuildPage<settings::SettingsUI>(chrome::kChromeUISettingsHost, otr);
  EXPECT_EQ("Vexo features", Get(settings_strings, "zuvTab"));
  EXPECT_EQ(zuv::GetProblemFeedBackUrl(),
            Get(settings_strings, "safeBrowsingHelpCenterURL"));
}

}  // namespace
}  // namespace extensions
