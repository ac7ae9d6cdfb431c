// Ids of the browser commands that menus and the command controller share.
#ifndef CHROME_APP_CHROME_COMMAND_IDS_H_
#define CHROME_APP_CHROME_COMMAND_IDS_H_

// zuv: the vendor's menu commands, outside the platform's ranges.
#define IDC_ZUV_FEEDBACK 20001  // zuv:
#define IDC_ZUV_WEBSITE 20002   // zuv:

// Windows and tabs.
#define IDC_NEW_WINDOW 34000
#define IDC_NEW_INCOGNITO_WINDOW 34001
#define IDC_NEW_TAB 34014

// Editing.
#define IDC_CUT 36000
#define IDC_COPY 36001
#define IDC_PASTE 36003
#define IDC_EDIT_MENU 36004

// Pages and menus.
#define IDC_OPTIONS 40015
#define IDC_ABOUT 40018
#define IDC_HELP_PAGE_VIA_KEYBOARD 40019
#define IDC_HELP_PAGE_VIA_MENU 40020
#define IDC_MORE_TOOLS_MENU 40249
#define IDC_SHOW_MANAGEMENT_PAGE 40255

// The extensions submenu and its items.
#define IDC_EXTENSIONS_SUBMENU 40267
#define IDC_EXTENSIONS_SUBMENU_MANAGE_EXTENSIONS 40268
#define IDC_EXTENSIONS_SUBMENU_VISIT_WEB_STORE 40269

#endif  // CHROME_APP_CHROME_COMMAND_IDS_H_
