// The load-time strings of an internal page, named by the page's host and
// kept per browser context: opening the page again makes a new source that
// replaces the old one.
//
//   content::WebUIDataSource* source = content::WebUIDataSource::CreateAndAdd(
//       Profile::FromWebUI(web_ui), chrome::kChromeUIBookmarksHost);
//   source->AddLocalizedStrings(kStrings);
//   source->AddString("someUrl", url_spec);
#ifndef CONTENT_PUBLIC_BROWSER_WEB_UI_DATA_SOURCE_H_
#define CONTENT_PUBLIC_BROWSER_WEB_UI_DATA_SOURCE_H_

#include <string>
#include <string_view>

#include "base/containers/span.h"
#include "base/values.h"

namespace webui {
struct LocalizedString;
}  // namespace webui

namespace content {

class BrowserContext;

class WebUIDataSource {
 public:
  // Adds a new, empty source named |source_name| to |browser_context|, in
  // place of any source of that name. The source lives as long as the
  // context, or until replaced.
  static WebUIDataSource* CreateAndAdd(BrowserContext* browser_context,
                                       const std::string& source_name);
  // The source last added under |source_name|, or null.
  static const WebUIDataSource* Find(BrowserContext* browser_context,
                                     std::string_view source_name);

  WebUIDataSource(const WebUIDataSource&) = delete;
  WebUIDataSource& operator=(const WebUIDataSource&) = delete;
  ~WebUIDataSource();

  const std::string& GetSource() const { return source_name_; }

  // Sets the string under |name|, in place of any earlier value.
  void AddString(std::string_view name, const std::u16string& value);
  void AddString(std::string_view name, const std::string& value);
  // The string resource |ids| in the interface language.
  void AddLocalizedString(std::string_view name, int ids);
  void AddLocalizedStrings(base::span<const webui::LocalizedString> strings);
  // A flag of the page, beside its strings.
  void AddBoolean(std::string_view name, bool value);

  // Every string added, by key, as UTF-8, and every flag.
  const base::Value::Dict& GetLocalizedStrings() const {
    return localized_strings_;
  }

 private:
  explicit WebUIDataSource(std::string source_name);

  const std::string source_name_;
  base::Value::Dict localized_strings_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_WEB_UI_DATA_SOURCE_H_
