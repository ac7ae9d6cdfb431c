// The favicons stored for a profile's pages.
#ifndef COMPONENTS_FAVICON_CORE_FAVICON_SERVICE_H_
#define COMPONENTS_FAVICON_CORE_FAVICON_SERVICE_H_

#include <map>

#include "base/memory/ref_counted_memory.h"
#include "base/memory/scoped_refptr.h"
#include "components/keyed_service/core/keyed_service.h"
#include "url/gurl.h"

namespace favicon {

class FaviconService : public KeyedService {
 public:
  FaviconService();
  ~FaviconService() override;

  // Stores |png_data| as the icon of |page_url|, replacing the one before.
  void SetFavicon(const GURL& page_url,
                  scoped_refptr<base::RefCountedMemory> png_data);
  // The icon stored for |page_url| (by canonical address), or null.
  scoped_refptr<base::RefCountedMemory> GetRawFaviconForPageURL(
      const GURL& page_url) const;

 private:
  std::map<GURL, scoped_refptr<base::RefCountedMemory>> favicons_;
};

}  // namespace favicon

#endif  // COMPONENTS_FAVICON_CORE_FAVICON_SERVICE_H_
