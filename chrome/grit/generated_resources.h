// Ids of the browser's localized strings, held in the locale string files
// chrome/app/resources/locales/<locale>.txt (format in
// ui/base/resource/locale_strings.h). Keep the list sorted by id; an id
// added here needs a line in every locale file.
#ifndef CHROME_GRIT_GENERATED_RESOURCES_H_
#define CHROME_GRIT_GENERATED_RESOURCES_H_

#define IDS_SETTINGS 301
#define IDS_ABOUT 302

// Main menu.
#define IDS_NEW_TAB 500
#define IDS_NEW_WINDOW 501
#define IDS_NEW_INCOGNITO_WINDOW 502
#define IDS_MORE_TOOLS_MENU 503
#define IDS_EDIT 504
#define IDS_CUT 505
#define IDS_COPY 506
#define IDS_PASTE 507
#define IDS_MANAGED 508

// Bookmarks page.
#define IDS_BOOKMARK_MANAGER_TITLE 9030
#define IDS_BOOKMARK_MANAGER_SEARCH_BUTTON 9031
// Bookmarks and password manager pages.
#define IDS_UNDO_DESCRIPTION 9032

// Password manager page.
#define IDS_PASSWORD_MANAGER_UI_TITLE 9040
#define IDS_PASSWORD_MANAGER_UI_PASSWORDS_DESCRIPTION 9044
#define IDS_PASSWORD_MANAGER_UI_SHARE_PASSWORD_NOT_FAMILY_MEMBER 9058
#define IDS_PASSWORD_MANAGER_UI_SHARE_PASSWORD_NO_OTHER_FAMILY_MEMBERS 9059

#endif  // CHROME_GRIT_GENERATED_RESOURCES_H_
