// A fixture with a regular TestingProfile and a normal window of it, without
// tabs. Every window still open is closed at the end of the test.
//
//   TEST_F(BrowserWithTestWindowTest, Foo) {
//     AddTab(browser(), GURL("https://a.test/"));
//     Browser* popup = CreateBrowser(profile(), Browser::TYPE_POPUP);
//   }
#ifndef CHROME_TEST_BASE_BROWSER_WITH_TEST_WINDOW_TEST_H_
#define CHROME_TEST_BASE_BROWSER_WITH_TEST_WINDOW_TEST_H_

#include <memory>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "chrome/browser/ui/browser.h"
#include "gtest/gtest.h"

class GURL;
class Profile;
class TestingProfile;

namespace content {
class WebContents;
}  // namespace content

// The addresses of |browser|'s tabs in order, the active one marked "*".
std::vector<std::string> DescribeTabs(const Browser* browser);

class BrowserWithTestWindowTest : public testing::Test {
 public:
  // A shown window of |profile| of |type|, without tabs.
  static Browser* CreateBrowser(Profile* profile, Browser::Type type);
  // Appends an active tab showing |url| to |browser|.
  static content::WebContents* AddTab(Browser* browser, const GURL& url);

 protected:
  BrowserWithTestWindowTest();
  ~BrowserWithTestWindowTest() override;

  TestingProfile* profile() const { return profile_.get(); }
  Browser* browser() const { return browser_; }

 private:
  // Singletons that the profile makes (the vendor service) last one test.
  base::ShadowingAtExitManager at_exit_;
  std::unique_ptr<TestingProfile> profile_;
  Browser* browser_ = nullptr;
};

#endif  // CHROME_TEST_BASE_BROWSER_WITH_TEST_WINDOW_TEST_H_
