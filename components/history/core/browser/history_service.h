// A profile's browsing history: the visited URLs with their titles, visit
// and typed counts and last visits, kept in memory and written to a JSON file
// in the profile directory after every change, so that it survives a
// restart. Used on the UI thread; queries answer at once.
#ifndef COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_H_
#define COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/observer_list.h"
#include "components/history/core/browser/history_service_observer.h"
#include "components/history/core/browser/history_types.h"
#include "components/keyed_service/core/keyed_service.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace history {

// The history file's name in the profile directory.
inline constexpr char kHistoryFilename[] = "History";

class HistoryService : public KeyedService {
 public:
  // Reads |history_file|; a missing, unreadable or malformed file gives an
  // empty history, and a malformed entry is skipped.
  explicit HistoryService(const base::FilePath& history_file);
  HistoryService(const HistoryService&) = delete;
  HistoryService& operator=(const HistoryService&) = delete;
  ~HistoryService() override;

  // Whether visits of |url| are recorded: valid http, https, ftp and file
  // URLs.
  static bool CanAddURL(const GURL& url);

  // Records a visit of |url| at |time|; a transition of core type "typed"
  // counts as typed too. False for a URL that CanAddURL refuses.
  bool AddPage(const GURL& url, Time time, ui::PageTransition transition);
  // Sets the title of a URL already in the history; false when it is not.
  bool SetPageTitle(const GURL& url, const std::u16string& title);

  std::optional<URLRow> QueryURL(const GURL& url) const;
  // Every row, in the order the URLs were first visited.
  URLRows GetAllURLs() const;
  // Up to |result_count| URLs, most visits first, then the latest visit.
  MostVisitedURLList QueryMostVisitedURLs(int result_count) const;
  // The URLs typed at least once, most typed first, then the latest visit.
  URLRows QueryTypedURLs() const;

  void DeleteURLs(const std::vector<GURL>& urls);
  void DeleteAllHistory();

  void AddObserver(HistoryServiceObserver* observer);
  void RemoveObserver(HistoryServiceObserver* observer);

  // The file beside which the history is kept, e.g. for a second service.
  const base::FilePath& history_file() const { return history_file_; }
  // False after a failed write of the file; the history in memory stands.
  bool last_write_succeeded() const { return last_write_succeeded_; }

  // KeyedService:
  void Shutdown() override;

 private:
  URLRow* FindRow(const GURL& url);
  void Load();
  void Save();

  const base::FilePath history_file_;
  // The rows in first-visit order, and the index of each URL's row.
  URLRows rows_;
  std::map<std::string, size_t> index_;
  bool last_write_succeeded_ = true;
  // The file is there but could not be read: it is never written over.
  bool file_unreadable_ = false;
  base::ObserverList<HistoryServiceObserver> observers_;
};

}  // namespace history

#endif  // COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_SERVICE_H_
