/*
 * Builds the plain value records that carry history data between services: rows, deletion reports,
 * most-visited entries and prepopulated pages. A DeletionInfo comes from one of two factories,
 * which keep its flag and its row list consistent with each other.
 */
#include "components/history/core/browser/history_types.h"

#include <utility>

namespace history {

URLRow::URLRow() = default;
// Counts start at 0 and the last visit at the epoch, so a first visit is counted like a later one.
URLRow::URLRow(const GURL& url) : url_(url) {}
URLRow::URLRow(const URLRow&) = default;
URLRow& URLRow::operator=(const URLRow&) = default;
URLRow::~URLRow() = default;

// static
DeletionInfo DeletionInfo::ForAllHistory() {
  // The flag alone stands for everything; the removed rows are not listed.
  return DeletionInfo(true, URLRows());
}

// static
DeletionInfo DeletionInfo::ForUrls(URLRows deleted_rows) {
  return DeletionInfo(false, std::move(deleted_rows));
}

DeletionInfo::DeletionInfo(bool all_history, URLRows deleted_rows)
    : all_history_(all_history), deleted_rows_(std::move(deleted_rows)) {}
DeletionInfo::DeletionInfo(const DeletionInfo&) = default;
DeletionInfo::~DeletionInfo() = default;

MostVisitedURL::MostVisitedURL() = default;
MostVisitedURL::MostVisitedURL(const GURL& url, const std::u16string& title)
    : url(url), title(title) {}
MostVisitedURL::MostVisitedURL(const MostVisitedURL&) = default;
// Declaring the copies suppresses the implicit moves, so without this an entry's strings would be
// copied on a move.
MostVisitedURL::MostVisitedURL(MostVisitedURL&&) = default;
MostVisitedURL& MostVisitedURL::operator=(const MostVisitedURL&) = default;
MostVisitedURL& MostVisitedURL::operator=(MostVisitedURL&&) = default;
MostVisitedURL::~MostVisitedURL() = default;

PrepopulatedPage::PrepopulatedPage() = default;
PrepopulatedPage::PrepopulatedPage(const GURL& url,
                                   const std::u16string& title,
                                   int favicon_id,
                                   uint32_t color)
    : most_visited(url, title), favicon_id(favicon_id), color(color) {}

}  // namespace history
