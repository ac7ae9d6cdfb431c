/*
 * Manages a view's lifetime; clearing children destroys them, leaving AddChildView's pointers
 * dangling.
 */
#include "ui/views/view.h"

namespace views {

View::View() = default;

View::~View() = default;

void View::RemoveAllChildViews() {
  children_.clear();
}

}  // namespace views
