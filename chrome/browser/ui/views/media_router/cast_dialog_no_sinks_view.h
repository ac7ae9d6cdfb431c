// The cast dialog's view for when no receivers are found: first a searching
// indicator, then a help icon that opens help on casting.
#ifndef CHROME_BROWSER_UI_VIEWS_MEDIA_ROUTER_CAST_DIALOG_NO_SINKS_VIEW_H_
#define CHROME_BROWSER_UI_VIEWS_MEDIA_ROUTER_CAST_DIALOG_NO_SINKS_VIEW_H_

#include "ui/views/view.h"

class Profile;

namespace views {
class Button;
}  // namespace views

namespace media_router {

class CastDialogNoSinksView : public views::View {
 public:
  // |profile| must outlive the view.
  explicit CastDialogNoSinksView(Profile* profile);
  CastDialogNoSinksView(const CastDialogNoSinksView&) = delete;
  CastDialogNoSinksView& operator=(const CastDialogNoSinksView&) = delete;
  ~CastDialogNoSinksView() override;

  // Shows the help icon in place of the searching indicator.
  void SetHelpIconView();

  // The searching indicator, or the help icon once shown.
  views::View* icon() const { return icon_; }
  // The help icon; null before SetHelpIconView().
  views::Button* help_icon() const { return help_icon_; }

 private:
  void SetThrobberView();

  Profile* const profile_;
  views::View* icon_ = nullptr;
  views::Button* help_icon_ = nullptr;
};

}  // namespace media_router

#endif  // CHROME_BROWSER_UI_VIEWS_MEDIA_ROUTER_CAST_DIALOG_NO_SINKS_VIEW_H_
