/*
 * Fills the data source of the password manager page with its texts and link addresses. The
 * controller's constructor passes the WebUI's profile to one helper, which makes the source and
 * then adds localized strings, texts with an address set into them and bare addresses. The work is
 * done once per controller, so the feedback address keeps the identity that was current when the
 * page was opened.
 */
#include "chrome/browser/ui/webui/password_manager/password_manager_ui.h"

#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/url_constants.h"
#include "chrome/grit/generated_resources.h"
#include "components/password_manager/content/common/web_ui_constants.h"
#include "components/password_manager/core/browser/leak_detection/leak_detection_dialog_utils.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/webui/web_ui_util.h"

namespace {

// The page's markup and scripts lie in the resource packs.
void CreateAndAddPasswordsUIHTMLSource(Profile* profile) {
  // Comes first, as the calls below add to this source. The host given here is also the name it is
  // found under in the profile.
  content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
      profile, password_manager::kChromeUIPasswordManagerHost);

  static constexpr webui::LocalizedString kStrings[] = {
      {"title", IDS_PASSWORD_MANAGER_UI_TITLE},
  };
  source->AddLocalizedStrings(kStrings);

  // The address is set into the placeholder of the localized text, which is UTF-16, hence the
  // conversion. This text keeps the platform's learn-more address, while the key
  // passwordManagerLearnMoreURL further down holds the feedback page.
  source->AddString(
      "passwordsSectionDescription",
      l10n_util::GetStringFUTF16(
          IDS_PASSWORD_MANAGER_UI_PASSWORDS_DESCRIPTION,
          base::UTF8ToUTF16(chrome::kPasswordManagerLearnMoreURL)));
  source->AddString(
      "sharePasswordNotFamilyMember",
      l10n_util::GetStringFUTF16(
          IDS_PASSWORD_MANAGER_UI_SHARE_PASSWORD_NOT_FAMILY_MEMBER,
          base::UTF8ToUTF16(chrome::kFamilyGroupCreateURL)));
  // The same address is also added bare as familyGroupViewURL, so a change of the constant reaches
  // both.
  source->AddString(
      "sharePasswordNoOtherFamilyMembers",
      l10n_util::GetStringFUTF16(
          IDS_PASSWORD_MANAGER_UI_SHARE_PASSWORD_NO_OTHER_FAMILY_MEMBERS,
          base::UTF8ToUTF16(chrome::kFamilyGroupViewURL)));
  source->AddString("familyGroupViewURL", chrome::kFamilyGroupViewURL);
  // GetPasswordCheckupURL returns a GURL, so its spec is taken to get the text.
  source->AddString("checkupUrl",
                    password_manager::GetPasswordCheckupURL().spec());
  source->AddString("passwordSharingLearnMoreURL",
                    chrome::kPasswordSharingLearnMoreURL);
  source->AddString("passwordSharingTroubleshootURL",
                    chrome::kPasswordSharingTroubleshootURL);
  // zuv: the learn-more link leads to the vendor's feedback page.
  source->AddString("passwordManagerLearnMoreURL",
                    zuv::GetProblemFeedBackUrl());  // zuv:
  // One string added by its id; the result is the same kind of entry as a row in the table above.
  source->AddLocalizedString("undoDescription", IDS_UNDO_DESCRIPTION);
  source->AddString("trustedVaultOptInUrl", chrome::kSyncTrustedVaultOptInURL);
  source->AddString("trustedVaultLearnMoreUrl",
                    chrome::kSyncTrustedVaultLearnMoreURL);
  source->AddString("importPasswordsHelpURL",
                    chrome::kPasswordManagerImportLearnMoreURL);
}

}  // namespace

PasswordManagerUI::PasswordManagerUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {
  CreateAndAddPasswordsUIHTMLSource(Profile::FromWebUI(web_ui));
}

PasswordManagerUI::~PasswordManagerUI() = default;
