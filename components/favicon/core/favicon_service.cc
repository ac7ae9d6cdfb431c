/*
 * Keeps a profile's icons in an in-memory map keyed by page address and hands out shared
 * references to the image bytes.
 */
#include "components/favicon/core/favicon_service.h"

#include <utility>

namespace favicon {

FaviconService::FaviconService() = default;
FaviconService::~FaviconService() = default;

void FaviconService::SetFavicon(
    const GURL& page_url,
    scoped_refptr<base::RefCountedMemory> png_data) {
  // Bad addresses and null data are ignored, so passing null doesn't remove an icon already
  // stored.
  if (page_url.is_valid() && png_data)
    favicons_[page_url] = std::move(png_data);
}

scoped_refptr<base::RefCountedMemory> FaviconService::GetRawFaviconForPageURL(
    const GURL& page_url) const {
  auto it = favicons_.find(page_url);
  return it == favicons_.end() ? nullptr : it->second;
}

}  // namespace favicon
