/*
 * Keeps a row's label and its buttons, with their texts looked up when they are added, and passes
 * questions and clicks by index to the delegate as command ids.
 */
#include "ui/base/models/button_menu_item_model.h"

#include "ui/base/l10n/l10n_util.h"

namespace ui {

ButtonMenuItemModel::ButtonMenuItemModel(int string_id, Delegate* delegate)
    : label_(l10n_util::GetStringUTF16(string_id)), delegate_(delegate) {}

ButtonMenuItemModel::~ButtonMenuItemModel() = default;

void ButtonMenuItemModel::AddGroupItemWithStringId(int command_id,
                                                   int string_id) {
  items_.push_back({command_id, l10n_util::GetStringUTF16(string_id)});
}

int ButtonMenuItemModel::GetCommandIdAt(size_t index) const {
  return items_.at(index).command_id;
}

const std::u16string& ButtonMenuItemModel::GetLabelAt(size_t index) const {
  return items_.at(index).label;
}

// Without a delegate each button is disabled, whereas SimpleMenuModel enables its commands in that
// case.
bool ButtonMenuItemModel::IsEnabledAt(size_t index) const {
  return delegate_ && delegate_->IsCommandIdEnabled(GetCommandIdAt(index));
}

// Does not ask whether the button is enabled; that is left to the caller.
void ButtonMenuItemModel::ActivatedAt(size_t index) {
  if (delegate_)
    delegate_->ExecuteCommand(GetCommandIdAt(index), 0);
}

}  // namespace ui
