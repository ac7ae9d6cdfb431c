/*
 * Answers image requests from internal pages by resource name. A request first passes checks on
 * its address, then the path parser, which yields a name and a scale, then a lookup that turns the
 * name into an id, and last the resource bundle, which loads the bytes. Whichever step rejects it,
 * the callback still runs exactly once, with null.
 */
#include "chrome/browser/ui/webui/theme_source.h"

#include <string_view>
#include <utility>

#include "chrome/browser/resources_util.h"
#include "chrome/common/webui_url_constants.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/resource/resource_scale_factor.h"
#include "url/gurl.h"

namespace {

bool IsResourceNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Splits "NAME" or "NAME@Sx" into the name and its scale factor.
bool ParseThemePath(std::string_view path,
                    std::string_view* name,
                    ui::ResourceScaleFactor* scale_factor) {
  *scale_factor = ui::k100Percent;
  // At most one suffix comes off. In "NAME@2x@2x" the inner "@2x" stays, and its '@' then fails
  // the character check.
  if (path.ends_with("@1x")) {
    path.remove_suffix(3);
  } else if (path.ends_with("@2x")) {
    path.remove_suffix(3);
    *scale_factor = ui::k200Percent;
  }
  // A bare "@2x" ends up empty here.
  if (path.empty())
    return false;
  for (char c : path) {
    if (!IsResourceNameCharacter(c))
      return false;
  }
  *name = path;
  return true;
}

}  // namespace

ThemeSource::ThemeSource() = default;

ThemeSource::~ThemeSource() = default;

std::string ThemeSource::GetSource() {
  return chrome::kChromeUIThemeHost;
}

void ThemeSource::StartDataRequest(const GURL& url, GotDataCallback callback) {
  // |name| becomes a view into this string, so the string must live until the lookup is done.
  const std::string path = URLToRequestPath(url);
  std::string_view name;
  ui::ResourceScaleFactor scale_factor;
  if (!url.SchemeIs(chrome::kChromeUIScheme) || url.host() != GetSource() ||
      url.has_query() || url.has_ref() ||
      !ParseThemePath(path, &name, &scale_factor)) {
    std::move(callback).Run(nullptr);
    return;
  }
  const int resource_id = ResourcesUtil::GetThemeResourceId(name);
  if (resource_id == -1) {
    std::move(callback).Run(nullptr);
    return;
  }
  std::move(callback).Run(
      ui::ResourceBundle::GetSharedInstance().LoadDataResourceBytesForScale(
          resource_id, scale_factor));
}

std::string ThemeSource::GetMimeType(const GURL& url) {
  return "image/png";
}
