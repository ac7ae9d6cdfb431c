#include "content/public/browser/url_data_source.h"

#include "url/gurl.h"

namespace content {

// static
std::string URLDataSource::URLToRequestPath(const GURL& url) {
  if (!url.is_valid() || url.host().empty())
    return std::string();
  // The canonical text after the first "/" that follows "scheme://".
  const std::string& spec = url.spec();
  const size_t path_start = spec.find('/', url.scheme().size() + 3);
  if (path_start == std::string::npos)
    return std::string();
  return spec.substr(path_start + 1);
}

}  // namespace content
