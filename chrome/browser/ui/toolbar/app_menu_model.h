// The browser's main menu, behind the toolbar's menu button. Its tail, in
// the 2023 refresh layout: More tools, separator, About, Feedback, Website,
// Settings; in the earlier one: More tools, separator, the Edit row,
// separator, Settings, About, Feedback, Website. A managed browser adds a
// separator and the managed-browser entry.
#ifndef CHROME_BROWSER_UI_TOOLBAR_APP_MENU_MODEL_H_
#define CHROME_BROWSER_UI_TOOLBAR_APP_MENU_MODEL_H_

#include <memory>
#include <vector>

#include "ui/base/models/button_menu_item_model.h"
#include "ui/base/models/simple_menu_model.h"

class Browser;

// The main menu's extensions submenu: the extensions page, then the store.
class ExtensionsMenuModel : public ui::SimpleMenuModel {
 public:
  explicit ExtensionsMenuModel(ui::SimpleMenuModel::Delegate* delegate);
  ExtensionsMenuModel(const ExtensionsMenuModel&) = delete;
  ExtensionsMenuModel& operator=(const ExtensionsMenuModel&) = delete;
  ~ExtensionsMenuModel() override;

 private:
  void Build();
};

class AppMenuModel : public ui::SimpleMenuModel,
                     public ui::SimpleMenuModel::Delegate,
                     public ui::ButtonMenuItemModel::Delegate {
 public:
  // |browser| outlives the model. Init() builds the items.
  explicit AppMenuModel(Browser* browser);
  AppMenuModel(const AppMenuModel&) = delete;
  AppMenuModel& operator=(const AppMenuModel&) = delete;
  ~AppMenuModel() override;

  void Init();

  // ui::SimpleMenuModel::Delegate, ui::ButtonMenuItemModel::Delegate:
  // through the window's command controller.
  bool IsCommandIdEnabled(int command_id) const override;
  // Runs the command with the current-tab disposition.
  void ExecuteCommand(int command_id, int event_flags) override;

 private:
  void Build();

  Browser* const browser_;
  std::unique_ptr<ui::ButtonMenuItemModel> edit_menu_item_model_;
  std::vector<std::unique_ptr<ui::SimpleMenuModel>> sub_menus_;
};

#endif  // CHROME_BROWSER_UI_TOOLBAR_APP_MENU_MODEL_H_
