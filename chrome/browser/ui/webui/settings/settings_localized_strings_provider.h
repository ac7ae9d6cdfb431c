// The load-time strings of the settings page.
#ifndef CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_
#define CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_

class Profile;

namespace content {
class WebContents;
class WebUIDataSource;
}  // namespace content

namespace settings {

// Fills the settings page's data source.
void AddLocalizedStrings(content::WebUIDataSource* html_source,
                         Profile* profile,
                         content::WebContents* web_contents);

// Parts of AddLocalizedStrings.
void AddSharedSyncPageStrings(content::WebUIDataSource* html_source);
void AddSecureDnsStrings(content::WebUIDataSource* html_source);
void AddPrivacySandboxStrings(content::WebUIDataSource* html_source,
                              Profile* profile);

// zuv: the labels of the vendor section.
void AddZuvStrings(content::WebUIDataSource* html_source);

}  // namespace settings

#endif  // CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_
