/*
 * Keeps menu items in the order they were added and answers the MenuModel questions by index. The
 * Add methods store a type with each item, and that type decides later whether the delegate is
 * asked about it or told of a choice. Submenus and button rows are held as plain pointers to
 * models owned elsewhere. Texts given by string id are looked up on adding, so a later change of
 * locale does not reach them.
 */
#include "ui/base/models/simple_menu_model.h"

#include "ui/base/l10n/l10n_util.h"

namespace ui {

namespace {

// The command id of separators.
constexpr int kSeparatorId = -1;

}  // namespace

// A delegate that does not override this leaves its commands enabled.
bool SimpleMenuModel::Delegate::IsCommandIdEnabled(int command_id) const {
  return true;
}

SimpleMenuModel::SimpleMenuModel(Delegate* delegate) : delegate_(delegate) {}

SimpleMenuModel::~SimpleMenuModel() = default;

void SimpleMenuModel::AddItem(int command_id, const std::u16string& label) {
  items_.push_back({command_id, label, TYPE_COMMAND});
}

void SimpleMenuModel::AddItemWithStringId(int command_id, int string_id) {
  AddItem(command_id, l10n_util::GetStringUTF16(string_id));
}

void SimpleMenuModel::AddSeparator(MenuSeparatorType separator_type) {
  items_.push_back({kSeparatorId, std::u16string(), TYPE_SEPARATOR});
}

void SimpleMenuModel::AddButtonItem(int command_id,
                                    ButtonMenuItemModel* model) {
  Item item{command_id, std::u16string(), TYPE_BUTTON_ITEM};
  item.button_model = model;
  items_.push_back(item);
}

void SimpleMenuModel::AddSubMenu(int command_id,
                                 const std::u16string& label,
                                 MenuModel* model) {
  Item item{command_id, label, TYPE_SUBMENU};
  item.submenu = model;
  items_.push_back(item);
}

void SimpleMenuModel::AddSubMenuWithStringId(int command_id,
                                             int string_id,
                                             MenuModel* model) {
  AddSubMenu(command_id, l10n_util::GetStringUTF16(string_id), model);
}

// Submenu and button models are not deleted, only forgotten. Indexes obtained earlier no longer
// hold.
void SimpleMenuModel::Clear() {
  items_.clear();
}

// With duplicate ids the first item wins. Items inside submenus are not searched.
std::optional<size_t> SimpleMenuModel::GetIndexOfCommandId(
    int command_id) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    // Separators share the id -1, so without the type test a search for -1 would find one.
    if (items_[i].type != TYPE_SEPARATOR && items_[i].command_id == command_id)
      return i;
  }
  return std::nullopt;
}

size_t SimpleMenuModel::GetItemCount() const {
  return items_.size();
}

MenuModel::ItemType SimpleMenuModel::GetTypeAt(size_t index) const {
  return items_.at(index).type;
}

int SimpleMenuModel::GetCommandIdAt(size_t index) const {
  return items_.at(index).command_id;
}

std::u16string SimpleMenuModel::GetLabelAt(size_t index) const {
  return items_.at(index).label;
}

// Submenus and button rows are looked up too, under the command id they were added with.
bool SimpleMenuModel::IsEnabledAt(size_t index) const {
  const Item& item = items_.at(index);
  if (item.type == TYPE_SEPARATOR)
    return false;
  return !delegate_ || delegate_->IsCommandIdEnabled(item.command_id);
}

// Null for other types, since only AddSubMenu() sets the pointer.
MenuModel* SimpleMenuModel::GetSubmenuModelAt(size_t index) const {
  return items_.at(index).submenu;
}

ButtonMenuItemModel* SimpleMenuModel::GetButtonMenuItemAt(size_t index) const {
  return items_.at(index).button_model;
}

void SimpleMenuModel::ActivatedAt(size_t index) {
  const Item& item = items_.at(index);
  // Choosing a separator, submenu or button row does nothing here. The enabled state is not
  // checked either.
  if (delegate_ && item.type == TYPE_COMMAND)
    delegate_->ExecuteCommand(item.command_id, 0);
}

}  // namespace ui
