#ifndef CHROME_BROWSER_UI_MANAGED_UI_H_
#define CHROME_BROWSER_UI_MANAGED_UI_H_

class Profile;

namespace chrome {

// Whether the browser shows that it is managed for |profile|: a policy sets
// one of the preferences of its original profile.
bool ShouldDisplayManagedUi(Profile* profile);

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_MANAGED_UI_H_
