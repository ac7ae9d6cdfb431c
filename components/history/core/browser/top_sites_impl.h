// The profile's list of most-visited sites, with its prepopulated pages at
// the head and blocked addresses kept out of what readers get.
#ifndef COMPONENTS_HISTORY_CORE_BROWSER_TOP_SITES_IMPL_H_
#define COMPONENTS_HISTORY_CORE_BROWSER_TOP_SITES_IMPL_H_

#include <stddef.h>

#include <mutex>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "components/history/core/browser/history_service_observer.h"
#include "components/history/core/browser/history_types.h"
#include "components/keyed_service/core/refcounted_keyed_service.h"

class PrefRegistrySimple;
class PrefService;
class GURL;

namespace history {

class HistoryService;

// Takes its list from the history's most-visited query after each visit,
// title change or deletion of some URLs, and an empty one when all history
// is deleted; the stored list stands until then.
class TopSitesImpl : public RefcountedKeyedService,
                     public HistoryServiceObserver {
 public:
  using GetMostVisitedURLsCallback =
      base::OnceCallback<void(const MostVisitedURLList&)>;

  // The most entries readers get.
  static constexpr size_t kTopSitesNumber = 10;

  // |pref_service| holds the block list and outlives the service; so does
  // |history_service| (may be null: no history) until it announces its end.
  TopSitesImpl(PrefService* pref_service,
               HistoryService* history_service,
               const PrepopulatedPageList& prepopulated_pages);
  TopSitesImpl(const TopSitesImpl&) = delete;
  TopSitesImpl& operator=(const TopSitesImpl&) = delete;

  static void RegisterPrefs(PrefRegistrySimple* registry);

  // Reads the stored list from |db_name| (a missing or unreadable file holds
  // none) and sets it; later lists are stored there.
  void Init(const base::FilePath& db_name);

  // Runs |callback| at once with the first kTopSitesNumber entries of the
  // list that are not blocked. Any thread.
  void GetMostVisitedURLs(GetMostVisitedURLsCallback callback);

  // The whole list as last set, blocked entries included.
  const MostVisitedURLList& top_sites() const { return top_sites_; }

  bool HasBlockedUrls() const;
  // Invalid addresses are ignored.
  void AddBlockedUrl(const GURL& url);
  void RemoveBlockedUrl(const GURL& url);
  bool IsBlocked(const GURL& url) const;
  void ClearBlockedUrls();

  PrepopulatedPageList GetPrepopulatedPages() const;

  // RefcountedKeyedService:
  void ShutdownOnUIThread() override;

  // HistoryServiceObserver:
  void OnURLVisited(HistoryService* history_service,
                    const URLRow& row) override;
  void OnURLsModified(HistoryService* history_service,
                      const URLRows& changed_urls) override;
  void OnHistoryDeletions(HistoryService* history_service,
                          const DeletionInfo& deletion_info) override;
  void HistoryServiceBeingDeleted(HistoryService* history_service) override;

 private:
  friend class TopSitesImplTest;

  ~TopSitesImpl() override;

  // Puts the prepopulated pages at the head of |top_sites|, compares it with
  // the current list and stores it when it differs.
  void SetTopSites(MostVisitedURLList top_sites);
  void AddPrepopulatedPages(MostVisitedURLList* urls) const;
  void ResetThreadSafeCache();
  // Sets the list from the history's most visited, enough of them that
  // readers get kTopSitesNumber when some are blocked.
  void StartQueryForMostVisited();
  void StopObservingHistory();
  void WriteTopSites() const;

  PrefService* const pref_service_;
  HistoryService* history_service_;
  const PrepopulatedPageList prepopulated_pages_;
  base::FilePath db_name_;
  MostVisitedURLList top_sites_;

  std::mutex lock_;
  MostVisitedURLList thread_safe_cache_;  // Guarded by |lock_|.
};

}  // namespace history

#endif  // COMPONENTS_HISTORY_CORE_BROWSER_TOP_SITES_IMPL_H_
