/*
 * Swaps the view's single child between a plain placeholder while searching and a help button that
 * opens the feedback page for |profile_|. Both setters remove the old child first and then point
 * |icon_| at the new one.
 */
#include "chrome/browser/ui/views/media_router/cast_dialog_no_sinks_view.h"

#include <memory>

#include "base/functional/bind.h"
#include "base/util_vorq/tool_service.h"  // zuv:
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_navigator_params.h"
#include "ui/base/page_transition_types.h"
#include "ui/views/controls/button/image_button.h"
#include "url/gurl.h"

namespace media_router {

CastDialogNoSinksView::CastDialogNoSinksView(Profile* profile)
    : profile_(profile) {
  SetThrobberView();
}

CastDialogNoSinksView::~CastDialogNoSinksView() = default;

void CastDialogNoSinksView::SetThrobberView() {
  RemoveAllChildViews();
  // The button, if there was one, was deleted with the other children.
  help_icon_ = nullptr;
  icon_ = AddChildView(std::make_unique<views::View>());
}

void CastDialogNoSinksView::SetHelpIconView() {
  RemoveAllChildViews();
  // zuv: the help icon opens the vendor's feedback page in a new tab.
  auto help_icon = std::make_unique<views::ImageButton>(base::BindRepeating(
      [](Profile* profile) {
        NavigateParams params(profile,
                              GURL(zuv::GetProblemFeedBackUrl()),  // zuv:
                              ui::PAGE_TRANSITION_LINK);
        Navigate(&params);
      },
      profile_));
  // The pointer is taken before the move below hands the button to the view, which then owns it.
  help_icon_ = help_icon.get();
  icon_ = AddChildView(std::move(help_icon));
}

}  // namespace media_router
