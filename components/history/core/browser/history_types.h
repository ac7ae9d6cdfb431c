// Records that the history and the top-sites service hand around.
#ifndef COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_
#define COMPONENTS_HISTORY_CORE_BROWSER_HISTORY_TYPES_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "url/gurl.h"

namespace history {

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
