// A button shown as an image, such as an icon.
#ifndef UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_
#define UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_

#include "ui/views/controls/button/button.h"

namespace views {

class ImageButton : public Button {
 public:
  using Button::Button;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_
