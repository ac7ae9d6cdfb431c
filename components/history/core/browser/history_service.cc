/*
 * Keeps the visited URLs in memory as a vector of rows, with a map from each URL's spec to its
 * row's position, and mirrors them in one JSON file. The constructor loads the file once. A change
 * updates the rows and the index, calls Save, which rewrites the whole file, and then tells the
 * observers, so they see the finished state. Queries return copies of the rows' data. Positions in
 * the index must be kept in step with the vector whenever a row is added or removed.
 */
#include "components/history/core/browser/history_service.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <utility>

#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "base/values.h"

namespace history {

namespace {

// Keys of the history file: {"urls": [{"url": ..., "title": ...,
// "visit_count": N, "typed_count": N, "last_visit": "<microseconds since the
// Unix epoch>"}, ...]}.
constexpr char kURLsKey[] = "urls";
constexpr char kURLKey[] = "url";
constexpr char kTitleKey[] = "title";
constexpr char kVisitCountKey[] = "visit_count";
constexpr char kTypedCountKey[] = "typed_count";
constexpr char kLastVisitKey[] = "last_visit";

// Bigger history files are not read.
constexpr size_t kMaxFileSize = 64 * 1024 * 1024;

// Text holds the full 64-bit count, which an int read with FindInt could not: 1,700,000,000
// seconds after the epoch become "1700000000000000". Anything finer than a microsecond is dropped.
std::string TimeToString(Time time) {
  return base::NumberToString(static_cast<long long>(
      std::chrono::duration_cast<std::chrono::microseconds>(
          time.time_since_epoch())
          .count()));
}

std::optional<Time> TimeFromString(const std::string& text) {
  int64_t micros = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), micros);
  // Parsing stops at the first character that does not fit, so the end is checked too: "12x"
  // yields 12 but leaves "x" and is refused. Empty text and counts beyond 64 bits come back as
  // errors.
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return Time(std::chrono::duration_cast<Time::duration>(
      std::chrono::microseconds(micros)));
}

std::optional<URLRow> RowFromValue(const base::Value& value) {
  const base::Value::Dict* dict = value.GetIfDict();
  if (!dict)
    return std::nullopt;
  const std::string* url = dict->FindString(kURLKey);
  const std::string* title = dict->FindString(kTitleKey);
  const std::optional<int> visits = dict->FindInt(kVisitCountKey);
  const std::optional<int> typed = dict->FindInt(kTypedCountKey);
  const std::string* last_visit = dict->FindString(kLastVisitKey);
  // A missing key and a value of the wrong type both come back as null. Typed visits are among all
  // visits, so 2 typed out of 1 visit is refused, a rule that AddPage keeps as well.
  if (!url || !title || !visits || !typed || !last_visit || *visits < 0 ||
      *typed < 0 || *typed > *visits) {
    return std::nullopt;
  }
  const std::optional<Time> time = TimeFromString(*last_visit);
  const GURL gurl(*url);
  if (!time || !HistoryService::CanAddURL(gurl))
    return std::nullopt;
  URLRow row(gurl);
  row.set_title(base::UTF8ToUTF16(*title));
  row.set_visit_count(*visits);
  row.set_typed_count(*typed);
  row.set_last_visit(*time);
  return row;
}

base::Value::Dict RowToValue(const URLRow& row) {
  base::Value::Dict dict;
  dict.Set(kURLKey, row.url().spec());
  dict.Set(kTitleKey, base::UTF16ToUTF8(row.title()));
  dict.Set(kVisitCountKey, row.visit_count());
  dict.Set(kTypedCountKey, row.typed_count());
  dict.Set(kLastVisitKey, TimeToString(row.last_visit()));
  return dict;
}

// More visits first, then the latest visit.
bool MoreVisited(const URLRow& a, const URLRow& b) {
  if (a.visit_count() != b.visit_count())
    return a.visit_count() > b.visit_count();
  // Rows equal in count and time compare as false both ways, and the stable sort then leaves them
  // in first-visit order.
  return a.last_visit() > b.last_visit();
}

bool MoreTyped(const URLRow& a, const URLRow& b) {
  if (a.typed_count() != b.typed_count())
    return a.typed_count() > b.typed_count();
  return a.last_visit() > b.last_visit();
}

}  // namespace

HistoryService::HistoryService(const base::FilePath& history_file)
    : history_file_(history_file) {
  Load();
}

HistoryService::~HistoryService() = default;

// static
bool HistoryService::CanAddURL(const GURL& url) {
  return url.is_valid() && (url.SchemeIsHTTPOrHTTPS() || url.SchemeIs("ftp") ||
                            url.SchemeIsFile());
}

bool HistoryService::AddPage(const GURL& url,
                             Time time,
                             ui::PageTransition transition) {
  if (!CanAddURL(url))
    return false;
  URLRow* row = FindRow(url);
  if (!row) {
    // The size before the append is the position the new row is about to get.
    index_.emplace(url.spec(), rows_.size());
    rows_.emplace_back(url);
    row = &rows_.back();
  }
  // At INT32_MAX the counts stop instead of overflowing. A typed visit raises both, so the typed
  // count never passes the visit count.
  if (row->visit_count() < INT32_MAX)
    row->set_visit_count(row->visit_count() + 1);
  if (ui::PageTransitionCoreTypeIs(transition, ui::PAGE_TRANSITION_TYPED) &&
      row->typed_count() < INT32_MAX) {
    row->set_typed_count(row->typed_count() + 1);
  }
  row->set_last_visit(std::max(row->last_visit(), time));
  Save();
  // Observers get a copy: one that calls back into the service could add or delete rows and leave
  // |row| dangling.
  const URLRow visited = *row;
  for (HistoryServiceObserver& observer : observers_)
    observer.OnURLVisited(this, visited);
  return true;
}

bool HistoryService::SetPageTitle(const GURL& url,
                                  const std::u16string& title) {
  URLRow* row = FindRow(url);
  if (!row)
    return false;
  if (row->title() == title)
    return true;
  row->set_title(title);
  Save();
  const URLRows changed = {*row};
  for (HistoryServiceObserver& observer : observers_)
    observer.OnURLsModified(this, changed);
  return true;
}

std::optional<URLRow> HistoryService::QueryURL(const GURL& url) const {
  auto it = index_.find(url.spec());
  if (!url.is_valid() || it == index_.end())
    return std::nullopt;
  return rows_[it->second];
}

URLRows HistoryService::GetAllURLs() const {
  return rows_;
}

MostVisitedURLList HistoryService::QueryMostVisitedURLs(
    int result_count) const {
  URLRows rows = rows_;
  // Only the copy is sorted; rows_ must keep its order because index_ holds positions in it.
  std::stable_sort(rows.begin(), rows.end(), &MoreVisited);
  MostVisitedURLList list;
  for (const URLRow& row : rows) {
    // The size is compared as a signed int, so a |result_count| of 0 or below gives an empty list.
    if (static_cast<int>(list.size()) >= result_count)
      break;
    list.emplace_back(row.url(), row.title());
  }
  return list;
}

URLRows HistoryService::QueryTypedURLs() const {
  URLRows rows;
  std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(rows),
               [](const URLRow& row) { return row.typed_count() > 0; });
  std::stable_sort(rows.begin(), rows.end(), &MoreTyped);
  return rows;
}

void HistoryService::DeleteURLs(const std::vector<GURL>& urls) {
  URLRows deleted;
  for (const GURL& url : urls) {
    auto it = index_.find(url.spec());
    if (url.is_valid() && it != index_.end()) {
      // Copied for the observers before the erase destroys it. A URL listed twice is not found the
      // second time, so it is reported once.
      deleted.push_back(rows_[it->second]);
      rows_.erase(rows_.begin() + it->second);
      // Erasing moves each later row down by one: with a, b, c at 0, 1, 2, deleting a puts b at 0
      // and c at 1. The index must be rebuilt before the next URL is looked up.
      index_.clear();
      for (size_t i = 0; i < rows_.size(); ++i)
        index_.emplace(rows_[i].url().spec(), i);
    }
  }
  if (deleted.empty())
    return;
  Save();
  const DeletionInfo info = DeletionInfo::ForUrls(std::move(deleted));
  for (HistoryServiceObserver& observer : observers_)
    observer.OnHistoryDeletions(this, info);
}

void HistoryService::DeleteAllHistory() {
  rows_.clear();
  index_.clear();
  Save();
  const DeletionInfo info = DeletionInfo::ForAllHistory();
  for (HistoryServiceObserver& observer : observers_)
    observer.OnHistoryDeletions(this, info);
}

void HistoryService::AddObserver(HistoryServiceObserver* observer) {
  observers_.AddObserver(observer);
}

void HistoryService::RemoveObserver(HistoryServiceObserver* observer) {
  observers_.RemoveObserver(observer);
}

// Nothing is saved here, as each change has already gone through Save. An observer may remove
// itself during the call; base::ObserverList allows that while iterating.
void HistoryService::Shutdown() {
  for (HistoryServiceObserver& observer : observers_)
    observer.HistoryServiceBeingDeleted(this);
}

// The pointer holds only until rows_ next gains or loses a row.
URLRow* HistoryService::FindRow(const GURL& url) {
  auto it = index_.find(url.spec());
  if (!url.is_valid() || it == index_.end())
    return nullptr;
  return &rows_[it->second];
}

void HistoryService::Load() {
  std::string contents;
  int error = 0;
  if (!base::ReadRegularFileToStringWithMaxSize(history_file_, &contents,
                                                kMaxFileSize, &error)) {
    // A missing file is a normal first start, and Save may create it. After another error the flag
    // keeps Save from replacing content that was never seen.
    if (error != ENOENT) {
      file_unreadable_ = true;
      LOG(ERROR) << "History file cannot be read, so it is left as it is: "
                 << history_file_.value();
    }
    return;
  }
  const std::optional<base::Value> root = base::JSONReader::Read(contents);
  const base::Value::Dict* dict = root ? root->GetIfDict() : nullptr;
  const base::Value::List* urls = dict ? dict->FindList(kURLsKey) : nullptr;
  // Malformed content does not set file_unreadable_, so the next change replaces the file.
  if (!urls) {
    LOG(ERROR) << "History file is malformed: " << history_file_.value();
    return;
  }
  for (const base::Value& value : *urls) {
    std::optional<URLRow> row = RowFromValue(value);
    // Of two entries for one URL the first is kept; index_ could not reach a second row.
    if (!row || index_.count(row->url().spec()))
      continue;
    index_.emplace(row->url().spec(), rows_.size());
    rows_.push_back(std::move(*row));
  }
}

void HistoryService::Save() {
  if (file_unreadable_)
    return;
  base::Value::List urls;
  for (const URLRow& row : rows_)
    urls.Append(base::Value(RowToValue(row)));
  base::Value::Dict root;
  root.Set(kURLsKey, std::move(urls));
  std::string json;
  base::JSONWriter::Write(base::Value(std::move(root)), &json);
  // The JSON goes to a temporary file that is renamed over the old one, so an interrupted write
  // leaves the old history whole. The rename would also replace a FIFO or a link, hence the early
  // return above.
  last_write_succeeded_ =
      base::ImportantFileWriter::WriteFileAtomically(history_file_, json);
  if (!last_write_succeeded_)
    LOG(ERROR) << "History file not written: " << history_file_.value();
}

}  // namespace history
