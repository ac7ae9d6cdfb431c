// Finding the window of a tab or of a profile.
#ifndef CHROME_BROWSER_UI_BROWSER_FINDER_H_
#define CHROME_BROWSER_UI_BROWSER_FINDER_H_

class Browser;
class Profile;

namespace content {
class WebContents;
}  // namespace content

namespace chrome {

// The window holding |web_contents|; null when none does.
Browser* FindBrowserWithTab(const content::WebContents* web_contents);

// The most recently active tabbed window of |profile| (with
// |match_original_profiles|, also of its original or off-the-record
// profiles); windows never active count after the others, newest first.
// Null when there is none.
Browser* FindTabbedBrowser(Profile* profile, bool match_original_profiles);

// The most recently active window of |profile|, of any kind; null when none
// of its windows was ever active.
Browser* FindLastActiveWithProfile(Profile* profile);

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_BROWSER_FINDER_H_
