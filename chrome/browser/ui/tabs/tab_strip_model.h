// The tabs of a window, in order, with at most one active tab. A window can
// hold no tab at all (a new window before its first tab), and then has no
// active tab.
#ifndef CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
#define CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_

#include <memory>
#include <vector>

#include "base/observer_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"

class Profile;

namespace content {
class WebContents;
}  // namespace content

class TabStripModel {
 public:
  static constexpr int kNoTab = -1;

  enum AddTabTypes {
    ADD_NONE = 0,
    // The new tab becomes the active one.
    ADD_ACTIVE = 1 << 0,
  };

  explicit TabStripModel(Profile* profile);
  TabStripModel(const TabStripModel&) = delete;
  TabStripModel& operator=(const TabStripModel&) = delete;
  ~TabStripModel();

  Profile* profile() const { return profile_; }

  void AddObserver(TabStripModelObserver* observer);
  void RemoveObserver(TabStripModelObserver* observer);

  int count() const { return static_cast<int>(tabs_.size()); }
  bool empty() const { return tabs_.empty(); }
  bool ContainsIndex(int index) const { return index >= 0 && index < count(); }

  // kNoTab when there is no active tab.
  int active_index() const { return active_index_; }
  // Null when there is no active tab.
  content::WebContents* GetActiveWebContents() const;
  // Null for an index out of range.
  content::WebContents* GetWebContentsAt(int index) const;
  // kNoTab when |contents| is not in this strip.
  int GetIndexOfWebContents(const content::WebContents* contents) const;

  // Inserts |contents| at |index| (clamped to the ends; the end for a negative
  // one). The first tab of a strip always becomes active. Returns the index.
  int InsertWebContentsAt(int index,
                          std::unique_ptr<content::WebContents> contents,
                          int add_types);
  void AppendWebContents(std::unique_ptr<content::WebContents> contents,
                         bool foreground);

  // Does nothing for an index out of range.
  void ActivateTabAt(int index);

  // Closes the tab at |index|; false for an index out of range. When it was
  // the active tab, the tab that takes its place becomes active, else the one
  // before it.
  bool CloseWebContentsAt(int index);

  void SetTabBlocked(int index, bool blocked);
  bool IsTabBlocked(int index) const;

 private:
  struct Tab {
    std::unique_ptr<content::WebContents> contents;
    bool blocked = false;
  };

  Profile* const profile_;
  std::vector<Tab> tabs_;
  int active_index_ = kNoTab;
  base::ObserverList<TabStripModelObserver> observers_;
};

#endif  // CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
