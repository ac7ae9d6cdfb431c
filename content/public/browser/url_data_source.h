// A source of the bytes behind one host of the "chrome" scheme (for example
// "chrome://favicon/..."), asked for one request at a time.
#ifndef CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_
#define CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_

#include <string>

#include "base/functional/callback.h"
#include "base/memory/ref_counted_memory.h"
#include "base/memory/scoped_refptr.h"

class GURL;

namespace content {

class URLDataSource {
 public:
  // Gets the answer's bytes, or null when the source has none.
  using GotDataCallback =
      base::OnceCallback<void(scoped_refptr<base::RefCountedMemory>)>;

  virtual ~URLDataSource() = default;

  // The host this source serves.
  virtual std::string GetSource() = 0;

  // Answers the request for |url|, a URL of this source's host, through
  // |callback|. The path, query and fragment come from the page: parse them
  // strictly and answer null for a malformed one.
  virtual void StartDataRequest(const GURL& url, GotDataCallback callback) = 0;

  virtual std::string GetMimeType(const GURL& url) = 0;

  // The text of |url| after "scheme://host/": path without its "/", query
  // and fragment as they stand in the canonical URL.
  static std::string URLToRequestPath(const GURL& url);
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_URL_DATA_SOURCE_H_
