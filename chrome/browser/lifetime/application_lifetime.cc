/*
 * Closes browser windows from the end of the list until it is empty, relying on Close to remove
 * each browser.
 */
#include "chrome/browser/lifetime/application_lifetime.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"

namespace chrome {

void CloseAllBrowsers() {
  BrowserList* list = BrowserList::GetInstance();
  while (!list->empty())
    list->get(list->size() - 1)->window()->Close();
}

}  // namespace chrome
