// A node of a window's view tree; it owns its children.
#ifndef UI_VIEWS_VIEW_H_
#define UI_VIEWS_VIEW_H_

#include <memory>
#include <utility>
#include <vector>

namespace views {

class View {
 public:
  View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  virtual ~View();

  template <typename T>
  T* AddChildView(std::unique_ptr<T> view) {
    T* raw = view.get();
    children_.push_back(std::move(view));
    return raw;
  }
  void RemoveAllChildViews();
  const std::vector<std::unique_ptr<View>>& children() const {
    return children_;
  }

 private:
  std::vector<std::unique_ptr<View>> children_;
};

}  // namespace views

#endif  // UI_VIEWS_VIEW_H_
