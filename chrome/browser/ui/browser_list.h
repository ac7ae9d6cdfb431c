// The open browser windows, in the order they were made, and the order in
// which they were last active.
#ifndef CHROME_BROWSER_UI_BROWSER_LIST_H_
#define CHROME_BROWSER_UI_BROWSER_LIST_H_

#include <cstddef>
#include <vector>

class Browser;
class Profile;

class BrowserList {
 public:
  using BrowserVector = std::vector<Browser*>;
  using const_iterator = BrowserVector::const_iterator;

  BrowserList(const BrowserList&) = delete;
  BrowserList& operator=(const BrowserList&) = delete;

  static BrowserList* GetInstance();

  // Called by Browser on creation and destruction.
  static void AddBrowser(Browser* browser);
  static void RemoveBrowser(Browser* browser);
  // Called when |browser|'s window becomes active.
  static void SetLastActive(Browser* browser);

  // Closes every window of |profile| (off-the-record ones of it included).
  static void CloseAllBrowsersWithProfile(Profile* profile);

  const_iterator begin() const { return browsers_.begin(); }
  const_iterator end() const { return browsers_.end(); }
  bool empty() const { return browsers_.empty(); }
  size_t size() const { return browsers_.size(); }
  Browser* get(size_t index) const { return browsers_[index]; }

  // The window active most recently of those still open; null when none was
  // ever activated.
  Browser* GetLastActive() const;
  // Least recently active first.
  const BrowserVector& browsers_ordered_by_activation() const {
    return browsers_ordered_by_activation_;
  }

 private:
  BrowserList();
  ~BrowserList();

  BrowserVector browsers_;
  BrowserVector browsers_ordered_by_activation_;
};

#endif  // CHROME_BROWSER_UI_BROWSER_LIST_H_
