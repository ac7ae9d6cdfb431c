// Records that the history and the top-sites service hand around.
#ifndef COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_
#define COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_

#include <stdint.h>

#include <chrono>
#include <string>
#include <vector>

#include "url/gurl.h"

namespace history {

using Time = std::chrono::system_clock::time_point;

// One visited URL with its title, counts and last visit.
class URLRow {
 public:
  URLRow();
  explicit URLRow(const GURL& url);
  URLRow(const URLRow&);
  URLRow& operator=(const URLRow&);
  ~URLRow();

  const GURL& url() const { return url_; }
  const std::u16string& title() const { return title_; }
  void set_title(const std::u16string& title) { title_ = title; }
  // Visits of any kind, typed ones included.
  int visit_count() const { return visit_count_; }
  void set_visit_count(int count) { visit_count_ = count; }
  // Visits by an address typed into the address bar.
  int typed_count() const { return typed_count_; }
  void set_typed_count(int count) { typed_count_ = count; }
  Time last_visit() const { return last_visit_; }
  void set_last_visit(Time time) { last_visit_ = time; }

 private:
  GURL url_;
  std::u16string title_;
  int visit_count_ = 0;
  int typed_count_ = 0;
  Time last_visit_;
};

using URLRows = std::vector<URLRow>;

// What a deletion removed.
class DeletionInfo {
 public:
  static DeletionInfo ForAllHistory();
  static DeletionInfo ForUrls(URLRows deleted_rows);

  DeletionInfo(const DeletionInfo&);
  ~DeletionInfo();

  bool IsAllHistory() const { return all_history_; }
  // The rows removed; empty for all history.
  const URLRows& deleted_rows() const { return deleted_rows_; }

 private:
  DeletionInfo(bool all_history, URLRows deleted_rows);

  bool all_history_;
  URLRows deleted_rows_;
};

// A page of the most-visited list: its address and title.
struct MostVisitedURL {
  MostVisitedURL();
  MostVisitedURL(const GURL& url, const std::u16string& title);
  MostVisitedURL(const MostVisitedURL&);
  MostVisitedURL(MostVisitedURL&&);
  MostVisitedURL& operator=(const MostVisitedURL&);
  MostVisitedURL& operator=(MostVisitedURL&&);
  ~MostVisitedURL();

  friend bool operator==(const MostVisitedURL&,
                         const MostVisitedURL&) = default;

  GURL url;
  std::u16string title;
};

using MostVisitedURLList = std::vector<MostVisitedURL>;

// A default entry that the top-sites service always places in its list.
struct PrepopulatedPage {
  PrepopulatedPage();
  PrepopulatedPage(const GURL& url,
                   const std::u16string& title,
                   int favicon_id,
                   uint32_t color);

  MostVisitedURL most_visited;
  // A theme resource id.
  int favicon_id = -1;
  // ARGB.
  uint32_t color = 0;
};

using PrepopulatedPageList = std::vector<PrepopulatedPage>;

}  // namespace history

#endif  // COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_
