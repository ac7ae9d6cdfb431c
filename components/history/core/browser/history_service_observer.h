#ifndef COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_OBSERVER_H_
#define COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_OBSERVER_H_

#include "base/observer_list_types.h"
#include "components/history/core/browser/history_types.h"

namespace history {

class HistoryService;

// Told of each change to a profile's history, after it was made.
class HistoryServiceObserver : public base::CheckedObserver {
 public:
  // |row| as it stands after the visit.
  virtual void OnURLVisited(HistoryService* history_service,
                            const URLRow& row) {}
  // Rows whose title changed.
  virtual void OnURLsModified(HistoryService* history_service,
                              const URLRows& changed_urls) {}
  virtual void OnHistoryDeletions(HistoryService* history_service,
                                  const DeletionInfo& deletion_info) {}
  // The service shuts down; remove the observer.
  virtual void HistoryServiceBeingDeleted(HistoryService* history_service) {}
};

}  // namespace history

#endif  // COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_OBSERVER_H_
