// A menu row of buttons, e.g. "Edit: Cut Copy Paste".
#ifndef UI_BASE_MODELS_BUTTON_MENU_ITEM_MODEL_H_
#define UI_BASE_MODELS_BUTTON_MENU_ITEM_MODEL_H_

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

class ButtonMenuItemModel {
 public:
  class Delegate {
   public:
    virtual bool IsCommandIdEnabled(int command_id) const = 0;
    virtual void ExecuteCommand(int command_id, int event_flags) = 0;

   protected:
    virtual ~Delegate() = default;
  };

  // The row's label is the string |string_id|.
  ButtonMenuItemModel(int string_id, Delegate* delegate);
  ButtonMenuItemModel(const ButtonMenuItemModel&) = delete;
  ButtonMenuItemModel& operator=(const ButtonMenuItemModel&) = delete;
  ~ButtonMenuItemModel();

  // A button labelled with the string |string_id|.
  void AddGroupItemWithStringId(int command_id, int string_id);

  const std::u16string& label() const { return label_; }
  size_t GetItemCount() const { return items_.size(); }
  int GetCommandIdAt(size_t index) const;
  const std::u16string& GetLabelAt(size_t index) const;
  bool IsEnabledAt(size_t index) const;
  void ActivatedAt(size_t index);

 private:
  struct Item {
    int command_id;
    std::u16string label;
  };

  std::u16string label_;
  Delegate* const delegate_;
  std::vector<Item> items_;
};

}  // namespace ui

#endif  // UI_BASE_MODELS_BUTTON_MENU_ITEM_MODEL_H_
