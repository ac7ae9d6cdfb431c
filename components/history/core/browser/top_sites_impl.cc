/*
 * Maintains a list of the most visited pages with the prepopulated pages at its head, plus a cache
 * of it without blocked addresses, which is what callers get. Init and history events lead to
 * SetTopSites, mostly by way of a new query; when the list differs, it is stored and the cache
 * rebuilt. Blocked addresses live in the preferences and are applied only when the cache is built,
 * so the list and its file may still hold them. The lock guards the cache alone. Until Init
 * supplies a path, nothing is written.
 */
#include "components/history/core/browser/top_sites_impl.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/files/important_file_writer.h"
#include "base/json/json_file_value_serializer.h"
#include "base/json/json_writer.h"
#include "base/strings/utf_string_conversions.h"
#include "base/values.h"
#include "components/history/core/browser/history_service.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"

namespace history {

namespace {

// Blocked addresses: a dictionary keyed by canonical address.
constexpr char kMostVisitedURLsBlocklist[] = "ntp.most_visited_blocked_urls";

// The stored list: {"urls": [{"url": ..., "title": ...}, ...]}.
constexpr char kUrlsKey[] = "urls";
constexpr char kUrlKey[] = "url";
constexpr char kTitleKey[] = "title";

// A file that cannot be read or has the wrong shape gives an empty list, and an unusable entry is
// skipped, so one bad entry does not cost the others.
MostVisitedURLList ReadTopSites(const base::FilePath& path) {
  MostVisitedURLList list;
  JSONFileValueDeserializer deserializer(path);
  std::unique_ptr<base::Value> root =
      deserializer.Deserialize(nullptr, nullptr);
  if (!root || !root->is_dict())
    return list;
  const base::Value::List* urls = root->GetDict().FindList(kUrlsKey);
  if (!urls)
    return list;
  for (const base::Value& entry : *urls) {
    if (!entry.is_dict())
      continue;
    const std::string* url = entry.GetDict().FindString(kUrlKey);
    const std::string* title = entry.GetDict().FindString(kTitleKey);
    if (!url || !title)
      continue;
    GURL gurl(*url);
    if (gurl.is_valid())
      list.emplace_back(gurl, base::UTF8ToUTF16(*title));
  }
  return list;
}

}  // namespace

TopSitesImpl::TopSitesImpl(PrefService* pref_service,
                           HistoryService* history_service,
                           const PrepopulatedPageList& prepopulated_pages)
    : pref_service_(pref_service),
      history_service_(history_service),
      prepopulated_pages_(prepopulated_pages) {
  // Without a history service the list comes from the stored file and the prepopulated pages
  // alone.
  if (history_service_)
    history_service_->AddObserver(this);
}

TopSitesImpl::~TopSitesImpl() {
  StopObservingHistory();
}

// static
void TopSitesImpl::RegisterPrefs(PrefRegistrySimple* registry) {
  registry->RegisterDictionaryPref(kMostVisitedURLsBlocklist);
}

void TopSitesImpl::Init(const base::FilePath& db_name) {
  db_name_ = db_name;
  // The stored list is in place before the query below; it remains the result when there is no
  // history service to ask.
  SetTopSites(ReadTopSites(db_name_));
  // The history may have changed while no service watched it.
  StartQueryForMostVisited();
}

void TopSitesImpl::GetMostVisitedURLs(GetMostVisitedURLsCallback callback) {
  MostVisitedURLList urls;
  {
    // The list is copied under the lock and the callback runs after its release. std::mutex is not
    // recursive, so a callback that asked for the list again would otherwise deadlock.
    std::lock_guard<std::mutex> guard(lock_);
    urls = thread_safe_cache_;
  }
  std::move(callback).Run(urls);
}

bool TopSitesImpl::HasBlockedUrls() const {
  return !pref_service_->GetDict(kMostVisitedURLsBlocklist).empty();
}

void TopSitesImpl::AddBlockedUrl(const GURL& url) {
  if (!url.is_valid())
    return;
  base::Value::Dict blocked =
      pref_service_->GetDict(kMostVisitedURLsBlocklist).Clone();
  // Only the key matters, as IsBlocked tests for its presence; the value is left null.
  blocked.Set(url.spec(), base::Value());
  pref_service_->SetDict(kMostVisitedURLsBlocklist, std::move(blocked));
  // This drops the address from the cache even if the query below returns an unchanged list, in
  // which case SetTopSites stops early and rebuilds nothing.
  ResetThreadSafeCache();
  StartQueryForMostVisited();
}

void TopSitesImpl::RemoveBlockedUrl(const GURL& url) {
  base::Value::Dict blocked =
      pref_service_->GetDict(kMostVisitedURLsBlocklist).Clone();
  if (!blocked.Remove(url.spec()))
    return;
  pref_service_->SetDict(kMostVisitedURLsBlocklist, std::move(blocked));
  // No query is needed: an entry that was hidden is still in top_sites_ and returns with the
  // rebuild.
  ResetThreadSafeCache();
}

bool TopSitesImpl::IsBlocked(const GURL& url) const {
  return url.is_valid() &&
         pref_service_->GetDict(kMostVisitedURLsBlocklist).contains(url.spec());
}

void TopSitesImpl::ClearBlockedUrls() {
  pref_service_->SetDict(kMostVisitedURLsBlocklist, base::Value::Dict());
  ResetThreadSafeCache();
}

PrepopulatedPageList TopSitesImpl::GetPrepopulatedPages() const {
  return prepopulated_pages_;
}

void TopSitesImpl::ShutdownOnUIThread() {
  StopObservingHistory();
}

void TopSitesImpl::OnURLVisited(HistoryService* history_service,
                                const URLRow& row) {
  StartQueryForMostVisited();
}

void TopSitesImpl::OnURLsModified(HistoryService* history_service,
                                  const URLRows& changed_urls) {
  StartQueryForMostVisited();
}

void TopSitesImpl::OnHistoryDeletions(HistoryService* history_service,
                                      const DeletionInfo& deletion_info) {
  // With the whole history gone there is nothing to rank, so an empty list is set and only the
  // prepopulated pages remain.
  if (deletion_info.IsAllHistory())
    SetTopSites(MostVisitedURLList());
  else
    StartQueryForMostVisited();
}

void TopSitesImpl::HistoryServiceBeingDeleted(HistoryService* history_service) {
  StopObservingHistory();
}

void TopSitesImpl::SetTopSites(MostVisitedURLList top_sites) {
  // The pages go in before the comparison because top_sites_ already contains them; a bare list
  // would look changed each time.
  AddPrepopulatedPages(&top_sites);
  // A visit that alters neither the order nor a title thus costs no file write and no cache
  // rebuild.
  if (top_sites == top_sites_)
    return;
  top_sites_ = std::move(top_sites);
  WriteTopSites();
  ResetThreadSafeCache();
}

void TopSitesImpl::AddPrepopulatedPages(MostVisitedURLList* urls) const {
  // zuv: each page moves to the head, wherever the list held it.
  for (const PrepopulatedPage& page : prepopulated_pages_) {
    auto it = std::find_if(urls->begin(), urls->end(),
                           [&page](const MostVisitedURL& entry) {
                             return entry.url == page.most_visited.url;
                           });
    if (it != urls->end())
      urls->erase(it);
    // Inserting at the front reverses the pages' order: pages P, Q and the list x, P give P, x and
    // then Q, P, x. The page's own title replaces the one from the history.
    urls->insert(urls->begin(), page.most_visited);
  }
}

void TopSitesImpl::ResetThreadSafeCache() {
  MostVisitedURLList cached;
  for (const MostVisitedURL& entry : top_sites_) {
    // Blocked entries are skipped without counting, so later ones move up to fill the cache.
    if (cached.size() == kTopSitesNumber)
      break;
    if (!IsBlocked(entry.url))
      cached.push_back(entry);
  }
  // The new list is built before the lock is taken, so readers wait only for the move.
  std::lock_guard<std::mutex> guard(lock_);
  thread_safe_cache_ = std::move(cached);
}

void TopSitesImpl::StartQueryForMostVisited() {
  if (!history_service_)
    return;
  // One extra row is requested for each blocked address. With 2 blocked, even if both rank at the
  // top, enough rows remain to fill the cache when the history has them.
  const size_t blocked =
      pref_service_->GetDict(kMostVisitedURLsBlocklist).size();
  SetTopSites(history_service_->QueryMostVisitedURLs(
      static_cast<int>(kTopSitesNumber + blocked)));
}

// Clearing the pointer lets the destructor, ShutdownOnUIThread and HistoryServiceBeingDeleted all
// call this in whatever order they come; later calls do nothing, and later queries return at once.
void TopSitesImpl::StopObservingHistory() {
  if (history_service_)
    history_service_->RemoveObserver(this);
  history_service_ = nullptr;
}

void TopSitesImpl::WriteTopSites() const {
  if (db_name_.empty())
    return;
  base::Value::List urls;
  // Blocked entries are written too, so that unblocking one after a restart can bring it back from
  // the stored list.
  for (const MostVisitedURL& entry : top_sites_) {
    base::Value::Dict item;
    item.Set(kUrlKey, entry.url.spec());
    item.Set(kTitleKey, entry.title);
    urls.Append(std::move(item));
  }
  base::Value::Dict root;
  root.Set(kUrlsKey, std::move(urls));
  std::string json;
  base::JSONWriter::Write(base::Value(std::move(root)), &json);
  base::ImportantFileWriter::WriteFileAtomically(db_name_, json);
}

}  // namespace history
