/*
 * Sets up the bookmarks page by registering a data source for its host and filling it with the
 * strings the page reads. All of this happens in the controller's constructor, for the profile
 * that the page belongs to.
 */
#include "chrome/browser/ui/webui/bookmarks/bookmarks_ui.h"

#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/webui_url_constants.h"
#include "chrome/grit/generated_resources.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/webui/web_ui_util.h"

namespace {

// The page's markup and scripts lie in the resource packs.
void CreateAndAddBookmarksUIHTMLSource(Profile* profile) {
  // The source is already registered when it is returned; the pointer is borrowed, and the strings
  // are added through it.
  content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
      profile, chrome::kChromeUIBookmarksHost);

  source->AddLocalizedString("undoDescription", IDS_UNDO_DESCRIPTION);
  static constexpr webui::LocalizedString kStrings[] = {
      {"searchPrompt", IDS_BOOKMARK_MANAGER_SEARCH_BUTTON},
      {"title", IDS_BOOKMARK_MANAGER_TITLE},
  };
  source->AddLocalizedStrings(kStrings);
  // zuv: the page's help center is the vendor's feedback page.
  source->AddString("ZuvHelpCenterUrl", zuv::GetProblemFeedBackUrl());
}

}  // namespace

BookmarksUI::BookmarksUI(content::WebUI* web_ui)
    : content::WebUIController(web_ui) {
  CreateAndAddBookmarksUIHTMLSource(Profile::FromWebUI(web_ui));
}

BookmarksUI::~BookmarksUI() = default;
