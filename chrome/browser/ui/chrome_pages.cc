#include "chrome/browser/ui/chrome_pages.h"

#include "base/logging.h"
#include "base/metrics/user_metrics.h"
#include "base/metrics/user_metrics_action.h"
#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_navigator_params.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "chrome/common/url_constants.h"
#include "chrome/common/webui_url_constants.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

namespace chrome {

namespace {

// |browser| may be null: the help then goes to a window of |profile|.
void ShowHelpImpl(Browser* browser, Profile* profile, HelpSource source) {
  base::RecordAction(base::UserMetricsAction("ShowHelpTab"));
  GURL url;
  switch (source) {
    case HELP_SOURCE_KEYBOARD:
      url = GURL(kChromeHelpViaKeyboardURL);
      break;
    // zuv: the menu, the HID icon and About lead to the vendor's feedback
    // page.
    case HELP_SOURCE_MENU:
    case HELP_SOURCE_WEBHID:
    case HELP_SOURCE_WEBUI:
      url = GURL(zuv::GetProblemFeedBackUrl());  // zuv:
      break;
    case HELP_SOURCE_WEBUSB:
      url = GURL(kChooserUsbOverviewURL);
      break;
    default:
      // A source without an address opens nothing.
      LOG(ERROR) << "Unhandled help source " << static_cast<int>(source);
      return;
  }
  if (browser)
    ShowSingletonTab(browser, url);
  else
    ShowSingletonTab(profile, url);
}

}  // namespace

void ShowHelp(Browser* browser, HelpSource source) {
  ShowHelpImpl(browser, browser->profile(), source);
}

void ShowHelpForProfile(Profile* profile, HelpSource source) {
  ShowHelpImpl(nullptr, profile, source);
}

void OpenHelpWindow(Profile* profile, HelpSource source) {
  Browser* browser = Browser::Create(Browser::CreateParams(profile, true));
  ShowHelp(browser, source);
  browser->window()->Show();
}

void ShowWebStore(Browser* browser, const std::string_view& utm_source) {
  // zuv: the vendor's store, string 1988 as it is; |utm_source| is not used.
  const GURL url(l10n_util::GetStringUTF16(1988));
  ShowSingletonTabOverwritingNTP(browser, url,
                                 NavigateParams::IGNORE_AND_NAVIGATE);
}

void ShowSettings(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("ShowOptions"));
  ShowSingletonTabOverwritingNTP(browser, GURL(kChromeUISettingsURL),
                                 NavigateParams::IGNORE_AND_NAVIGATE);
}

void ShowExtensions(Browser* browser) {
  ShowSingletonTabOverwritingNTP(browser, GURL(kChromeUIExtensionsURL),
                                 NavigateParams::IGNORE_AND_NAVIGATE);
}

void ShowAboutChrome(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("AboutChrome"));
  ShowSingletonTabOverwritingNTP(browser, GURL(kChromeUIHelpURL),
                                 NavigateParams::IGNORE_AND_NAVIGATE);
}

void ShowManagementPage(Browser* browser) {
  ShowSingletonTabOverwritingNTP(browser, GURL(kChromeUIManagementURL),
                                 NavigateParams::IGNORE_AND_NAVIGATE);
}

// zuv: the feedback page, with the installation identity current now.
void ShowFeedback(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("ShowFeedback"));
  ShowSingletonTab(browser, GURL(zuv::GetProblemFeedBackUrl()));
}

// zuv: the vendor's web site.
void ShowTarvelWebsite(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("ShowTarvelWebsite"));
  ShowSingletonTab(browser, GURL(zuv::GetWebBaseURL()));
}

}  // namespace chrome
