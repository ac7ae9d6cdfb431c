// A menu model built by adding items in order; a delegate decides which
// commands are enabled and carries them out.
#ifndef UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_
#define UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_

#include <optional>
#include <string>
#include <vector>

#include "ui/base/models/menu_model.h"
#include "ui/base/models/menu_separator_types.h"

namespace ui {

class SimpleMenuModel : public MenuModel {
 public:
  class Delegate {
   public:
    virtual bool IsCommandIdEnabled(int command_id) const;
    virtual void ExecuteCommand(int command_id, int event_flags) = 0;

   protected:
    virtual ~Delegate() = default;
  };

  // |delegate| may be null: then every item is enabled and choosing one does
  // nothing.
  explicit SimpleMenuModel(Delegate* delegate);
  SimpleMenuModel(const SimpleMenuModel&) = delete;
  SimpleMenuModel& operator=(const SimpleMenuModel&) = delete;
  ~SimpleMenuModel() override;

  void AddItem(int command_id, const std::u16string& label);
  void AddItemWithStringId(int command_id, int string_id);
  void AddSeparator(MenuSeparatorType separator_type);
  // |model| is not owned and must outlive this model.
  void AddButtonItem(int command_id, ButtonMenuItemModel* model);
  void AddSubMenu(int command_id,
                  const std::u16string& label,
                  MenuModel* model);
  void AddSubMenuWithStringId(int command_id, int string_id, MenuModel* model);
  void Clear();

  // The index of the item with |command_id|; nothing when there is none.
  std::optional<size_t> GetIndexOfCommandId(int command_id) const;

  // MenuModel:
  size_t GetItemCount() const override;
  ItemType GetTypeAt(size_t index) const override;
  int GetCommandIdAt(size_t index) const override;
  std::u16string GetLabelAt(size_t index) const override;
  bool IsEnabledAt(size_t index) const override;
  MenuModel* GetSubmenuModelAt(size_t index) const override;
  ButtonMenuItemModel* GetButtonMenuItemAt(size_t index) const override;
  void ActivatedAt(size_t index) override;

 protected:
  Delegate* delegate() const { return delegate_; }

 private:
  struct Item {
    int command_id;
    std::u16string label;
    ItemType type;
    MenuModel* submenu = nullptr;
    ButtonMenuItemModel* button_model = nullptr;
  };

  Delegate* const delegate_;
  std::vector<Item> items_;
};

}  // namespace ui

#endif  // UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_
