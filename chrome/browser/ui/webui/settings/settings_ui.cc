/*
 * Builds the settings page: the constructor registers a data source for the page's host, fills it
 * with strings and gives the page its message handler.
 */
#include "chrome/browser/ui/webui/settings/settings_ui.h"

#include <memory>

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/settings/about_handler.h"
#include "chrome/browser/ui/webui/settings/settings_localized_strings_provider.h"
#include "chrome/common/webui_url_constants.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"

namespace settings {

SettingsUI::SettingsUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {
  Profile* profile = Profile::FromWebUI(web_ui);
  // The source is registered for this profile and not owned here; the pointer is only borrowed to
  // fill it.
  content::WebUIDataSource* html_source =
      content::WebUIDataSource::CreateAndAdd(profile,
                                             chrome::kChromeUISettingsHost);
  AddLocalizedStrings(html_source, profile, web_ui->GetWebContents());
  web_ui->AddMessageHandler(std::make_unique<AboutHandler>(profile));
}

SettingsUI::~SettingsUI() = default;

}  // namespace settings
