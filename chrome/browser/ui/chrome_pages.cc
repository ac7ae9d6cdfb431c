#include "chrome/browser/ui/chrome_pages.h"

#include "base/metrics/user_metrics.h"
#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/ui/browser_navigator_params.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "chrome/common/webui_url_constants.h"
#include "url/gurl.h"

namespace chrome {

namespace {

void ShowSingletonTabOverwritingNTP(Browser* browser, const GURL& url) {
  NavigateParams params(GetSingletonTabNavigateParams(browser, url));
  params.path_behavior = NavigateParams::IGNORE_AND_NAVIGATE;
  ::ShowSingletonTabOverwritingNTP(browser, &params);
}

}  // namespace

void ShowSettings(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("ShowOptions"));
  ShowSingletonTabOverwritingNTP(browser, GURL(kChromeUISettingsURL));
}

void ShowAboutChrome(Browser* browser) {
  base::RecordAction(base::UserMetricsAction("AboutChrome"));
  ShowSingletonTabOverwritingNTP(browser, GURL(kChromeUIHelpURL));
}

void ShowManagementPage(Browser* browser) {
  ShowSingletonTabOverwritingNTP(browser, GURL(kChromeUIManagementURL));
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
