/*
 * Checks which addresses the WebUI factory turns into pages, and how the vendor's feedback address
 * looks inside them. The tests open pages through the factory, whose controllers fill data sources
 * in the profile, and read the strings back from there. The feedback address contains the identity
 * held by ToolService, so that identity has to be in place before a page is opened.
 */
#include "chrome/browser/ui/webui/chrome_web_ui_controller_factory.h"

#include <memory>
#include <string>

#include "base/at_exit.h"
#include "base/files/file_util.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/util_vorq/test/https_test_server.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller.h"
#include "content/public/browser/web_ui_data_source.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

// The pages whose vendor key holds the feedback address.
struct VendorKey {
  const char* url;
  const char* source;
  const char* key;
};
constexpr VendorKey kVendorKeys[] = {
    {"chrome://bookmarks/", "bookmarks", "ZuvHelpCenterUrl"},
    {"chrome://password-manager/", "password-manager",
     "passwordManagerLearnMoreURL"},
    {"chrome://extensions/", "extensions", "hostPermissionsLearnMoreLink"},
    {"chrome://settings/", "settings", "safeBrowsingHelpCenterURL"},
};

class ChromeWebUIControllerFactoryTest : public testing::Test {
 protected:
  ChromeWebUIControllerFactory* factory() {
    return ChromeWebUIControllerFactory::GetInstance();
  }

  // Opens |url| as a tab would: a WebUI and the controller the factory
  // builds for it.
  std::unique_ptr<content::WebUI> Open(const std::string& url) {
    // The controller gets a raw pointer to the WebUI and is then handed to it, so the caller keeps
    // the page open by holding the returned WebUI.
    auto web_ui = std::make_unique<content::WebUI>(&profile_);
    web_ui->SetController(
        factory()->CreateWebUIControllerForURL(web_ui.get(), GURL(url)));
    return web_ui;
  }

  // Null when the profile has no such source, or the source no string under the key. The lookup is
  // repeated at each call, so after a second Open it reads the source registered by then.
  const std::string* Key(const VendorKey& page) {
    const content::WebUIDataSource* source =
        content::WebUIDataSource::Find(&profile_, page.source);
    return source ? source->GetLocalizedStrings().FindString(page.key)
                  : nullptr;
  }

  // A fresh vendor service per test, whose network tasks never run.
  base::ShadowingAtExitManager at_exit_;
  TestingBrowserProcess browser_process_;
  base::ScopedPathOverride user_data_{chrome::DIR_USER_DATA};
  // The last value becomes the front of the feedback address, as the expected addresses below
  // show.
  zuv::ScopedVorqEndpointsForTesting endpoints_{
      Utils::test::ClosedLoopbackUrl(), Utils::test::ClosedLoopbackUrl(),
      "https://web.test"};
  // QUEUED holds thread pool tasks back until a test runs them. Standing before the profile, the
  // environment is made first and destroyed after it.
  base::test::TaskEnvironment env_{
      base::test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED};
  TestingProfile profile_;
};

TEST_F(ChromeWebUIControllerFactoryTest, PagesByHost) {
  struct Case {
    const char* url;
    const char* source;  // Null: no page.
  } cases[] = {
      {"chrome://bookmarks/", "bookmarks"},
      {"chrome://BOOKMARKS/folder?id=3#x", "bookmarks"},
      {"chrome://password-manager/passwords", "password-manager"},
      {"chrome://extensions/", "extensions"},
      {"chrome://settings/searchEngines", "settings"},
      {"chrome://bookmarks.test/", nullptr},
      {"chrome://bookmark/", nullptr},
      {"chrome://no-such-page/", nullptr},
      {"https://bookmarks/", nullptr},
      {"about:blank", nullptr},
      {"", nullptr},
  };
  // BOOKMARKS matches because GURL lower-cases the host, and the path, query and fragment after it
  // play no part. The https row has a known host under the wrong scheme.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // A new profile for each row, so a source found in it cannot come from an earlier row.
    TestingProfile profile;
    const GURL url(c.url);
    EXPECT_EQ(c.source != nullptr, factory()->UseWebUIForURL(&profile, url));
    content::WebUI web_ui(&profile);
    std::unique_ptr<content::WebUIController> controller =
        factory()->CreateWebUIControllerForURL(&web_ui, url);
    EXPECT_EQ(c.source != nullptr, controller != nullptr);
    if (c.source) {
      EXPECT_EQ(&web_ui, controller->web_ui());
      EXPECT_NE(nullptr, content::WebUIDataSource::Find(&profile, c.source));
    }
  }
}

TEST_F(ChromeWebUIControllerFactoryTest,
       VendorKeyHoldsFeedbackAddressOfThatBuild) {
  for (const VendorKey& page : kVendorKeys) {
    SCOPED_TRACE(page.url);
    ToolService::GetInstance()->SetGuidForTesting("FIRST");
    std::unique_ptr<content::WebUI> first = Open(page.url);
    ASSERT_TRUE(Key(page));
    EXPECT_EQ(zuv::GetProblemFeedBackUrl(), *Key(page));
    // The trailing ampersand marks the end of the identity: a longer one that merely starts with
    // FIRST would fail.
    EXPECT_NE(std::string::npos, Key(page)->find("onlyKey=FIRST&"));

    // The open page keeps its value; opening it again takes the new one.
    ToolService::GetInstance()->SetGuidForTesting("SECOND");
    EXPECT_NE(std::string::npos, Key(page)->find("onlyKey=FIRST&"));
    std::unique_ptr<content::WebUI> second = Open(page.url);
    EXPECT_EQ(zuv::GetProblemFeedBackUrl(), *Key(page));
    EXPECT_EQ(
        "https://web.test/help/?token=&onlyKey=SECOND&version=125.0.6422.142"
        "&comSystem=MacOS&coreVer=10.15&comBit=1",
        *Key(page));
  }
}

// An identity from config.ini with markup characters and spaces reaches the
// pages only in its escaped form.
TEST_F(ChromeWebUIControllerFactoryTest,
       HostileStoredIdentityIsEscapedOnPages) {
  // In the raw string the backslash is JSON's escape, so the stored identity has a plain quote.
  // The file has to exist before PreProfileInit, after which the service is expected to hold its
  // guid.
  ASSERT_TRUE(base::WriteFile(
      user_data_.path().Append("config.ini"),
      R"({"guid": "a\"<b>&c d <script>", "needUploadInstallInfo": false})"));
  // A service made in this test's scope reads this test's file.
  ASSERT_EQ(user_data_.path().Append("config.ini"),
            ToolService::GetInstance()->config_path());
  ToolService::GetInstance()->PreProfileInit();
  ASSERT_EQ("a\"<b>&c d <script>", ToolService::GetInstance()->guid());

  for (const VendorKey& page : kVendorKeys) {
    SCOPED_TRACE(page.url);
    std::unique_ptr<content::WebUI> web_ui = Open(page.url);
    ASSERT_TRUE(Key(page));
    EXPECT_EQ(zuv::GetProblemFeedBackUrl(), *Key(page));
    // The quote becomes %22, the angle brackets %3C and %3E, the ampersand %26 and a space %20.
    EXPECT_EQ(
        "https://web.test/help/?token=&onlyKey=a%22%3Cb%3E%26c%20d%20%3Cscript"
        "%3E&version=125.0.6422.142&comSystem=MacOS&coreVer=10.15&comBit=1",
        *Key(page));
    // Goes through the page's other strings too, so an identity placed under another key is caught
    // as well.
    for (const auto [key, value] :
         content::WebUIDataSource::Find(&profile_, page.source)
             ->GetLocalizedStrings()) {
      SCOPED_TRACE(key);
      // Booleans, such as inDevMode on the extensions page, hold no text to search.
      if (!value.is_string())
        continue;
      const std::string& text = value.GetString();
      EXPECT_EQ(std::string::npos, text.find("<script>"));
      EXPECT_EQ(std::string::npos, text.find("c d"));
      // Every feedback address on the page holds the escaped identity.
      for (size_t at = text.find("onlyKey="); at != std::string::npos;
           at = text.find("onlyKey=", at + 1)) {
        // 43 is the length of the expected piece: 8 for "onlyKey=", 34 for the escaped identity
        // and 1 for the ampersand. Another identity needs another count.
        EXPECT_EQ(0u,
                  text.compare(at, 43,
                               "onlyKey=a%22%3Cb%3E%26c%20d%20%3Cscript%3E&"));
      }
    }
  }
}

}  // namespace
