/*
 * Opens windows and tabs for tests and turns a window's tabs into text that is easy to compare.
 * The fixture makes its profile first and then a normal window of it, while the static helpers
 * take any profile or window, so a test can add more of both.
 */
#include "chrome/test/base/browser_with_test_window_test.h"

#include <utility>

#include "chrome/browser/lifetime/application_lifetime.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

std::vector<std::string> DescribeTabs(const Browser* browser) {
  std::vector<std::string> tabs;
  const TabStripModel* model = browser->tab_strip_model();
  for (int i = 0; i < model->count(); ++i) {
    tabs.push_back((i == model->active_index() ? "*" : "") +
                   model->GetWebContentsAt(i)->GetURL().spec());
  }
  return tabs;
}

BrowserWithTestWindowTest::BrowserWithTestWindowTest()
    : profile_(std::make_unique<TestingProfile>()) {
  browser_ = CreateBrowser(profile_.get(), Browser::TYPE_NORMAL);
}

BrowserWithTestWindowTest::~BrowserWithTestWindowTest() {
  // Members are destroyed only after this body, so the windows close while their profile still
  // exists.
  chrome::CloseAllBrowsers();
}

// static
Browser* BrowserWithTestWindowTest::CreateBrowser(Profile* profile,
                                                  Browser::Type type) {
  // An app window is created from an app name, so it needs its own factory for the parameters.
  Browser* browser = Browser::Create(
      type == Browser::TYPE_APP
          ? Browser::CreateParams::CreateForApp("test-app", true, profile, true)
          : Browser::CreateParams(type, profile, true));
  browser->window()->Show();
  return browser;
}

// static
content::WebContents* BrowserWithTestWindowTest::AddTab(Browser* browser,
                                                        const GURL& url) {
  std::unique_ptr<content::WebContents> contents = content::WebContents::Create(
      content::WebContents::CreateParams(browser->profile()));
  contents->GetController().LoadURLWithParams(
      content::NavigationController::LoadURLParams(url));
  // Taken before the move below, which hands ownership to the tab strip; the caller gets a pointer
  // it does not own.
  content::WebContents* raw = contents.get();
  browser->tab_strip_model()->AppendWebContents(std::move(contents), true);
  return raw;
}
