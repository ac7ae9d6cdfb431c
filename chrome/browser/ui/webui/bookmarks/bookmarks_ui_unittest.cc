/*
 * Builds the bookmarks page's controller on a testing profile and checks the strings, and the
 * exact spelling of the help center key, in the data source it registers.
 */
#include "chrome/browser/ui/webui/bookmarks/bookmarks_ui.h"

#include "base/at_exit.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/grit/generated_resources.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "gtest/gtest.h"
#include "ui/base/l10n/l10n_util.h"

namespace {

TEST(BookmarksUITest, HelpCenterKeyBesidePlatformStrings) {
  // Declared first, so exit callbacks run after the page and profile are gone.
  base::ShadowingAtExitManager at_exit;
  // Has to precede the controller, whose constructor reads the feedback address once and stores
  // it.
  ToolService::GetInstance()->SetGuidForTesting("ID");
  TestingProfile profile;
  content::WebUI web_ui(&profile);
  BookmarksUI ui(&web_ui);

  const content::WebUIDataSource* source =
      content::WebUIDataSource::Find(&profile, "bookmarks");
  ASSERT_TRUE(source);
  const base::Value::Dict& strings = source->GetLocalizedStrings();
  EXPECT_EQ(zuv::GetProblemFeedBackUrl(),
            *strings.FindString("ZuvHelpCenterUrl"));
  // The key begins with an upper-case letter, and only that spelling exists.
  for (const char* other : {"zuvHelpCenterUrl", "ZUVHelpCenterUrl",
                            "zuvhelpcenterurl", "ZuvHelpCenterURL"}) {
    // Dictionary keys are case-sensitive, so a page asking for one of these would find nothing.
    EXPECT_FALSE(strings.contains(other)) << other;
  }
  EXPECT_EQ(l10n_util::GetStringUTF8(IDS_UNDO_DESCRIPTION),
            *strings.FindString("undoDescription"));
  EXPECT_EQ("Bookmarks", *strings.FindString("title"));
}

}  // namespace
