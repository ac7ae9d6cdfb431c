/*
 * Keeps a window's tabs in order, owns their WebContents and tracks the active one by index.
 * Inserting and closing shift that index so that it stays on the same tab, unless the tab itself
 * is closed or a new one is activated. Closing the last tab sets it to kNoTab.
 */
#include "chrome/browser/ui/tabs/tab_strip_model.h"

#include <algorithm>
#include <utility>

#include "content/public/browser/web_contents.h"

TabStripModel::TabStripModel(Profile* profile) : profile_(profile) {}

TabStripModel::~TabStripModel() = default;

void TabStripModel::AddObserver(TabStripModelObserver* observer) {
  observers_.AddObserver(observer);
}

void TabStripModel::RemoveObserver(TabStripModelObserver* observer) {
  observers_.RemoveObserver(observer);
}

content::WebContents* TabStripModel::GetActiveWebContents() const {
  return GetWebContentsAt(active_index_);
}

// The pointer stays owned by the strip and is null for an index outside it.
content::WebContents* TabStripModel::GetWebContentsAt(int index) const {
  return ContainsIndex(index) ? tabs_[index].contents.get() : nullptr;
}

int TabStripModel::GetIndexOfWebContents(
    const content::WebContents* contents) const {
  for (int i = 0; i < count(); ++i) {
    if (tabs_[i].contents.get() == contents)
      return i;
  }
  return kNoTab;
}

int TabStripModel::InsertWebContentsAt(
    int index,
    std::unique_ptr<content::WebContents> contents,
    int add_types) {
  // A negative index means the end, and a large one is cut back to it: with three tabs, -1 and 7
  // both give 3.
  index = index < 0 ? count() : std::min(index, count());
  tabs_.insert(tabs_.begin() + index, Tab{std::move(contents)});
  // The first tab becomes active even without ADD_ACTIVE. Otherwise, with tab 1 active, inserting
  // at 0 or 1 moves it to 2, and inserting at 2 leaves it alone.
  if (active_index_ == kNoTab || (add_types & ADD_ACTIVE))
    active_index_ = index;
  else if (index <= active_index_)
    ++active_index_;
  return index;
}

void TabStripModel::AppendWebContents(
    std::unique_ptr<content::WebContents> contents,
    bool foreground) {
  InsertWebContentsAt(count(), std::move(contents),
                      foreground ? ADD_ACTIVE : ADD_NONE);
}

void TabStripModel::ActivateTabAt(int index) {
  if (ContainsIndex(index))
    active_index_ = index;
}

bool TabStripModel::CloseWebContentsAt(int index) {
  if (!ContainsIndex(index))
    return false;
  // The tab leaves the strip before it is destroyed.
  std::unique_ptr<content::WebContents> closed =
      std::move(tabs_[index].contents);
  tabs_.erase(tabs_.begin() + index);
  // count() is already the new size. With three tabs and 2 active, closing 0 or 2 leaves 1 active;
  // with 1 active, closing it keeps the index, so its right neighbour takes over.
  if (tabs_.empty())
    active_index_ = kNoTab;
  else if (index < active_index_ || active_index_ == count())
    --active_index_;
  return true;
}

void TabStripModel::SetTabBlocked(int index, bool blocked) {
  if (!ContainsIndex(index) || tabs_[index].blocked == blocked)
    return;
  // Set before the observers run, so that IsTabBlocked gives them the new value. An unchanged
  // state has returned above and notifies nobody.
  tabs_[index].blocked = blocked;
  for (TabStripModelObserver& observer : observers_)
    observer.TabBlockedStateChanged(tabs_[index].contents.get(), index);
}

bool TabStripModel::IsTabBlocked(int index) const {
  return ContainsIndex(index) && tabs_[index].blocked;
}
