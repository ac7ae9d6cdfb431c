// Preferences of the browser window's toolbar and pages.
#ifndef CHROME_BROWSER_UI_BROWSER_UI_PREFS_H_
#define CHROME_BROWSER_UI_BROWSER_UI_PREFS_H_

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

void RegisterBrowserUserPrefs(user_prefs::PrefRegistrySyncable* registry);

#endif  // CHROME_BROWSER_UI_BROWSER_UI_PREFS_H_
