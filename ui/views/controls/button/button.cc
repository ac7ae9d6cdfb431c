/*
 * Keeps a button's callback and runs it on a click unless it is null.
 */
#include "ui/views/controls/button/button.h"

#include <utility>

namespace views {

Button::Button(PressedCallback callback) : callback_(std::move(callback)) {}

Button::~Button() = default;

void Button::NotifyClick() {
  if (callback_)
    callback_.Run();
}

}  // namespace views
