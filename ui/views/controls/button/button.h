// A view that runs its pressed callback when the user presses it.
#ifndef UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_
#define UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_

#include <utility>

#include "base/functional/callback.h"
#include "ui/views/view.h"

namespace views {

class Button : public View {
 public:
  using PressedCallback = base::RepeatingClosure;

  explicit Button(PressedCallback callback = PressedCallback());
  ~Button() override;

  void SetCallback(PressedCallback callback) {
    callback_ = std::move(callback);
  }

  // A press by mouse, touch or key: runs the callback, if any.
  void NotifyClick();

 private:
  PressedCallback callback_;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_BUTTON_BUTTON_H_
