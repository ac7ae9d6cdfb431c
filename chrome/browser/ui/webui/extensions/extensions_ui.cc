/*
 * Fills the data source of the extensions page with its strings, its link addresses and the
 * developer mode flag. Building the controller does the work: the constructor takes the profile
 * from the WebUI and hands it to a helper that makes the source and adds the keys. The values are
 * fixed at that moment, so a later change of locale, preference or vendor identity shows only in a
 * page built afterwards.
 */
#include "chrome/browser/ui/webui/extensions/extensions_ui.h"

#include <string>

#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "chrome/common/url_constants.h"
#include "chrome/common/webui_url_constants.h"
#include "chrome/grit/generated_resources.h"
#include "components/google/core/common/google_util.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "extensions/common/extension_urls.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/webui/web_ui_util.h"

namespace extensions {

namespace {

void CreateAndAddExtensionsSource(Profile* profile) {
  content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
      profile, chrome::kChromeUIExtensionsHost);

  static constexpr webui::LocalizedString kLocalizedStrings[] = {
      {"toolbarTitle", IDS_EXTENSIONS_TOOLBAR_TITLE},
  };
  source->AddLocalizedStrings(kLocalizedStrings);

  // Built from the inside out: the store's category address, then utm_source=ext_sidebar, then the
  // locale, which for en-US ends the address with "&hl=en-US".
  source->AddString("getMoreExtensionsUrl",
                    google_util::AppendGoogleLocaleParam(
                        extension_urls::AppendUtmSource(
                            extension_urls::GetWebstoreExtensionsCategoryURL(),
                            "ext_sidebar"),
                        g_browser_process->GetApplicationLocale())
                        .spec());
  // zuv: the link to the vendor's store.
  source->AddString("zuvOpenWebstore", l10n_util::GetStringUTF16(1989));
  // zuv:
  source->AddString("zuvWebstoreUrl", l10n_util::GetStringUTF16(1988));
  // zuv: the feedback page in place of the platform's help address.
  source->AddString("hostPermissionsLearnMoreLink",
                    zuv::GetProblemFeedBackUrl());
  source->AddString("suspiciousInstallHelpUrl",
                    std::string(chrome::kSuspiciousExtensionInstallHelpURL));
  source->AddString("enhancedSafeBrowsingWarningHelpUrl",
                    std::string(chrome::kEnhancedSafeBrowsingWarningHelpURL));
  source->AddString(
      "showAccessRequestsInToolbarLearnMoreLink",
      std::string(chrome::kShowAccessRequestsInToolbarLearnMoreURL));
  // A snapshot of the preference. The key must have been registered through RegisterProfilePrefs,
  // since a PrefService cannot read an unregistered one.
  source->AddBoolean("inDevMode", profile->GetPrefs()->GetBoolean(
                                      prefs::kExtensionsUIDeveloperMode));
}

}  // namespace

ExtensionsUI::ExtensionsUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {
  // The page's own profile, which may be an off-the-record one; the source is added to that
  // profile and not to its original.
  CreateAndAddExtensionsSource(Profile::FromWebUI(web_ui));
}

ExtensionsUI::~ExtensionsUI() = default;

// static
void ExtensionsUI::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // False is what a profile without a stored choice reads, so developer mode starts switched off.
  registry->RegisterBooleanPref(prefs::kExtensionsUIDeveloperMode, false);
}

}  // namespace extensions
