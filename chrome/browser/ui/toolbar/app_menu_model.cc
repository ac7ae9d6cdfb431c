/*
 * Builds the main menu as a list of command ids and labels, and passes both the enabled check and
 * the choice of an item on to the browser's commands. AppMenuModel is its own delegate as well as
 * that of its submenus and of the Edit row, so a choice in any of them arrives at the same
 * ExecuteCommand(). The menu has no items until Init() runs Build(), which starts from an empty
 * list and picks the layout by the 2023 refresh feature.
 */
#include "chrome/browser/ui/toolbar/app_menu_model.h"

#include "base/time/time.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/managed_ui.h"
#include "chrome/grit/generated_resources.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/ui_base_features.h"

ExtensionsMenuModel::ExtensionsMenuModel(
    ui::SimpleMenuModel::Delegate* delegate)
    : ui::SimpleMenuModel(delegate) {
  Build();
}

ExtensionsMenuModel::~ExtensionsMenuModel() = default;

void ExtensionsMenuModel::Build() {
  AddItemWithStringId(IDC_EXTENSIONS_SUBMENU_MANAGE_EXTENSIONS,
                      IDS_EXTENSIONS_SUBMENU_MANAGE_EXTENSIONS_ITEM);
  AddItemWithStringId(IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE,
                      IDS_EXTENSIONS_SUBMENU_WEBSTORE_ITEM);
}

AppMenuModel::AppMenuModel(Browser* browser)
    : ui::SimpleMenuModel(this), browser_(browser) {}

AppMenuModel::~AppMenuModel() = default;

void AppMenuModel::Init() {
  Build();
}

bool AppMenuModel::IsCommandIdEnabled(int command_id) const {
  switch (command_id) {
    // Submenus and rows: their items decide for themselves.
    case IDC_EXTENSIONS_SUBMENU:
    case IDC_MORE_TOOLS_MENU:
    case IDC_EDIT_MENU:
      return true;
    default:
      return chrome::IsCommandEnabled(browser_, command_id);
  }
}

// |event_flags| plays no part, so a choice made with a modifier key held runs the command in the
// same way.
void AppMenuModel::ExecuteCommand(int command_id, int event_flags) {
  chrome::ExecuteCommand(browser_, command_id, base::TimeTicks::Now());
}

void AppMenuModel::Build() {
  Clear();
  // The items go first, because they point at the submenus that are destroyed here.
  sub_menus_.clear();
  const bool refresh = features::IsChromeRefresh2023();

  AddItemWithStringId(IDC_NEW_TAB, IDS_NEW_TAB);
  AddItemWithStringId(IDC_NEW_WINDOW, IDS_NEW_WINDOW);
  AddItemWithStringId(IDC_NEW_INCOGNITO_WINDOW, IDS_NEW_INCOGNITO_WINDOW);
  AddSeparator(ui::NORMAL_SEPARATOR);

  sub_menus_.push_back(std::make_unique<ExtensionsMenuModel>(this));
  // The item gets a bare pointer and |sub_menus_| stays the owner. The vector may move its
  // unique_ptrs as it grows, but the models themselves stay where they are.
  AddSubMenuWithStringId(IDC_EXTENSIONS_SUBMENU, IDS_EXTENSIONS_SUBMENU,
                         sub_menus_.back().get());

  // Areas add their tools here.
  sub_menus_.push_back(std::make_unique<ui::SimpleMenuModel>(this));
  AddSubMenuWithStringId(IDC_MORE_TOOLS_MENU, IDS_MORE_TOOLS_MENU,
                         sub_menus_.back().get());

  AddSeparator(ui::NORMAL_SEPARATOR);
  if (!refresh) {
    // Kept in a member because the menu item added below only borrows the row.
    edit_menu_item_model_ =
        std::make_unique<ui::ButtonMenuItemModel>(IDS_EDIT, this);
    edit_menu_item_model_->AddGroupItemWithStringId(IDC_CUT, IDS_CUT);
    edit_menu_item_model_->AddGroupItemWithStringId(IDC_COPY, IDS_COPY);
    edit_menu_item_model_->AddGroupItemWithStringId(IDC_PASTE, IDS_PASTE);
    AddButtonItem(IDC_EDIT_MENU, edit_menu_item_model_.get());
    AddSeparator(ui::NORMAL_SEPARATOR);
    AddItemWithStringId(IDC_OPTIONS, IDS_SETTINGS);
  }

  AddItem(IDC_ABOUT, l10n_util::GetStringUTF16(IDS_ABOUT));
  // zuv: the vendor's two items, directly below About.
  AddItem(IDC_ZUV_FEEDBACK, l10n_util::GetStringUTF16(1992));  // zuv:
  AddItem(IDC_ZUV_WEBSITE, l10n_util::GetStringUTF16(1993));   // zuv:

  // The counterpart of the Settings item in the earlier layout above; just one of the two runs, so
  // the command id occurs once in the menu.
  if (refresh)
    AddItemWithStringId(IDC_OPTIONS, IDS_SETTINGS);

  if (chrome::ShouldDisplayManagedUi(browser_->profile())) {
    AddSeparator(ui::LOWER_SEPARATOR);
    AddItemWithStringId(IDC_SHOW_MANAGEMENT_PAGE, IDS_MANAGED);
  }
}
