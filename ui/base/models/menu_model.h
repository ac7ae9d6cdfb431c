// The items of a menu, by index.
#ifndef UI_BASE_MODELS_MENU_MODEL_H_
#define UI_BASE_MODELS_MENU_MODEL_H_

#include <cstddef>
#include <string>

namespace ui {

class ButtonMenuItemModel;

class MenuModel {
 public:
  enum ItemType {
    TYPE_COMMAND,
    TYPE_SEPARATOR,
    // A row of buttons (ButtonMenuItemModel).
    TYPE_BUTTON_ITEM,
    TYPE_SUBMENU,
  };

  virtual ~MenuModel() = default;

  virtual size_t GetItemCount() const = 0;
  virtual ItemType GetTypeAt(size_t index) const = 0;
  virtual int GetCommandIdAt(size_t index) const = 0;
  virtual std::u16string GetLabelAt(size_t index) const = 0;
  virtual bool IsEnabledAt(size_t index) const = 0;
  // Null unless the item is a submenu.
  virtual MenuModel* GetSubmenuModelAt(size_t index) const = 0;
  // Null unless the item is a button row.
  virtual ButtonMenuItemModel* GetButtonMenuItemAt(size_t index) const = 0;
  // The item was chosen.
  virtual void ActivatedAt(size_t index) = 0;
};

}  // namespace ui

#endif  // UI_BASE_MODELS_MENU_MODEL_H_
