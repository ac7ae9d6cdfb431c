#include "components/history/core/browser/history_types.h"

namespace history {

MostVisitedURL::MostVisitedURL() = default;
MostVisitedURL::MostVisitedURL(const GURL& url, const std::u16string& title)
    : url(url), title(title) {}
MostVisitedURL::MostVisitedURL(const MostVisitedURL&) = default;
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
