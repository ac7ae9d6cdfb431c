// A fixture that builds internal pages for a testing profile in a chosen
// interface language and with a chosen installation identity, and reads the
// pages' load-time strings back.
#ifndef CHROME_BROWSER_UI_WEBUI_TEST_WEB_UI_PAGE_TEST_H_
#define CHROME_BROWSER_UI_WEBUI_TEST_WEB_UI_PAGE_TEST_H_

#include <memory>
#include <string>
#include <string_view>

#include "base/at_exit.h"
#include "base/values.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "gtest/gtest.h"

class WebUIPageTest : public testing::Test {
 protected:
  // en-US, with an identity of 32 hexadecimal characters.
  WebUIPageTest();
  ~WebUIPageTest() override;

  // The interface language of the strings and of the browser process.
  void SetLocale(const std::string& locale);
  // The installation identity the feedback address carries from now on.
  void SetIdentity(std::string guid);

  // Builds the page of |Controller| for |profile| (the testing profile by
  // default) and returns the strings of its data source |host| as they
  // stand after the build.
  template <typename Controller>
  base::Value::Dict BuildPage(std::string_view host,
                              Profile* profile = nullptr) {
    if (!profile)
      profile = &profile_;
    content::WebUI web_ui(profile);
    web_ui.SetController(std::make_unique<Controller>(&web_ui));
    const content::WebUIDataSource* source =
        content::WebUIDataSource::Find(profile, host);
    EXPECT_TRUE(source);
    return source ? source->GetLocalizedStrings().Clone() : base::Value::Dict();
  }

  // The string under |key|, or a text that names the missing key.
  static std::string Get(const base::Value::Dict& strings, const char* key);

  TestingProfile& profile() { return profile_; }

 private:
  base::ShadowingAtExitManager at_exit_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
};

#endif  // CHROME_BROWSER_UI_WEBUI_TEST_WEB_UI_PAGE_TEST_H_
