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

#endif  // CHROME_GRIT_GENERATED_RESOURCES_H_
