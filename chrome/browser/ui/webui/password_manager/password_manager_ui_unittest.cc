/*
 * Builds the password manager page once and checks its strings against a table. The learn-more key
 * must hold the vendor's feedback address, and the other addresses must be the platform's. A last
 * pass over the whole dictionary makes sure that no further key carries the feedback address.
 */
#include "chrome/browser/ui/webui/password_manager/password_manager_ui.h"

#include <string>

#include "base/at_exit.h"
#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/common/url_constants.h"
#include "chrome/grit/generated_resources.h"
#include "chrome/test/base/testing_profile.h"
#include "components/password_manager/core/browser/leak_detection/leak_detection_dialog_utils.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "gtest/gtest.h"
#include "ui/base/l10n/l10n_util.h"

namespace {

// Makes the expected text with the same formatting call as the page, so translations can change
// without breaking the test.
std::string Format(int id, const char* url) {
  return base::UTF16ToUTF8(
      l10n_util::GetStringFUTF16(id, base::UTF8ToUTF16(url)));
}

TEST(PasswordManagerUITest, LearnMoreIsFeedbackOtherAddressesThePlatforms) {
  base::ShadowingAtExitManager at_exit;
  // Set before the page is built, so the address stored in the page and the one computed for the
  // table below contain the same identity.
  ToolService::GetInstance()->SetGuidForTesting("ID");
  TestingProfile profile;
  content::WebUI web_ui(&profile);
  PasswordManagerUI ui(&web_ui);

  const content::WebUIDataSource* source =
      content::WebUIDataSource::Find(&profile, "password-manager");
  // Stops the test here, since the next line dereferences the source.
  ASSERT_TRUE(source);
  const base::Value::Dict& strings = source->GetLocalizedStrings();
  const std::string checkup_url =
      password_manager::GetPasswordCheckupURL().spec();
  struct Key {
    const char* key;
    // A std::string and not a pointer, because some values are temporaries, such as the results of
    // Format, that would be gone before the loop reads them.
    std::string value;
  } keys[] = {
      {"passwordManagerLearnMoreURL", zuv::GetProblemFeedBackUrl()},
      {"passwordsSectionDescription",
       Format(IDS_PASSWORD_MANAGER_UI_PASSWORDS_DESCRIPTION,
              chrome::kPasswordManagerLearnMoreURL)},
      {"sharePasswordNotFamilyMember",
       Format(IDS_PASSWORD_MANAGER_UI_SHARE_PASSWORD_NOT_FAMILY_MEMBER,
              chrome::kFamilyGroupCreateURL)},
      {"sharePasswordNoOtherFamilyMembers",
       Format(IDS_PASSWORD_MANAGER_UI_SHARE_PASSWORD_NO_OTHER_FAMILY_MEMBERS,
              chrome::kFamilyGroupViewURL)},
      {"familyGroupViewURL", chrome::kFamilyGroupViewURL},
      {"checkupUrl", checkup_url},
      {"passwordSharingLearnMoreURL", chrome::kPasswordSharingLearnMoreURL},
      {"passwordSharingTroubleshootURL",
       chrome::kPasswordSharingTroubleshootURL},
      {"trustedVaultOptInUrl", chrome::kSyncTrustedVaultOptInURL},
      {"trustedVaultLearnMoreUrl", chrome::kSyncTrustedVaultLearnMoreURL},
      {"importPasswordsHelpURL", chrome::kPasswordManagerImportLearnMoreURL},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.key);
    // A missing key ends the test with its name in the trace, before the next line would
    // dereference null.
    ASSERT_TRUE(strings.FindString(k.key));
    EXPECT_EQ(k.value, *strings.FindString(k.key));
  }
  // The formatted texts carry their platform address, not the feedback one.
  EXPECT_NE(std::string::npos,
            strings.FindString("passwordsSectionDescription")
                ->find(chrome::kPasswordManagerLearnMoreURL));
  // "onlyKey=" is the mark of a feedback address. GetString needs a string value, so a boolean
  // added to the page would have to be skipped here.
  for (const auto [key, value] : strings) {
    if (key != "passwordManagerLearnMoreURL") {
      EXPECT_EQ(std::string::npos, value.GetString().find("onlyKey=")) << key;
    }
  }
}

}  // namespace
