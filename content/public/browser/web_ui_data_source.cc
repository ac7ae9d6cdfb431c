/*
 * Hangs a map of named string sources on a browser context as user data and fills the dictionary
 * of each source. The context owns the map and the map owns the sources, so pointers handed out
 * here end with the context or with a replacement. Strings and flags share one dictionary, where a
 * later value under a name replaces an earlier one of either kind.
 */
#include "content/public/browser/web_ui_data_source.h"

#include <map>
#include <memory>
#include <utility>

#include "base/supports_user_data.h"
#include "content/public/browser/browser_context.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/webui/web_ui_util.h"

namespace content {

namespace {

// The data sources of one browser context, by name.
class DataSources : public base::SupportsUserData::Data {
 public:
  // With |create| false a context without sources stays untouched and the result is null.
  static DataSources* Get(BrowserContext* browser_context, bool create) {
    auto* sources =
        static_cast<DataSources*>(browser_context->GetUserData(&kKey));
    if (!sources && create) {
      auto owned = std::make_unique<DataSources>();
      // Taken before the move, which leaves |owned| null.
      sources = owned.get();
      browser_context->SetUserData(&kKey, std::move(owned));
    }
    return sources;
  }

  std::map<std::string, std::unique_ptr<WebUIDataSource>, std::less<>> by_name;

 private:
  // Only the address serves as the key; the value is not read.
  static constexpr char kKey = 0;
};

}  // namespace

// static
WebUIDataSource* WebUIDataSource::CreateAndAdd(BrowserContext* browser_context,
                                               const std::string& source_name) {
  // A new name gets an empty slot here. For a known name the reset below destroys the old source,
  // so pointers to it dangle.
  std::unique_ptr<WebUIDataSource>& slot =
      DataSources::Get(browser_context, /*create=*/true)->by_name[source_name];
  // The constructor is private, which rules out std::make_unique.
  slot.reset(new WebUIDataSource(source_name));
  return slot.get();
}

// static
const WebUIDataSource* WebUIDataSource::Find(BrowserContext* browser_context,
                                             std::string_view source_name) {
  const DataSources* sources =
      DataSources::Get(browser_context, /*create=*/false);
  if (!sources)
    return nullptr;
  auto it = sources->by_name.find(source_name);
  return it == sources->by_name.end() ? nullptr : it->second.get();
}

WebUIDataSource::WebUIDataSource(std::string source_name)
    : source_name_(std::move(source_name)) {}

WebUIDataSource::~WebUIDataSource() = default;

void WebUIDataSource::AddString(std::string_view name,
                                const std::u16string& value) {
  localized_strings_.Set(name, std::u16string_view(value));
}

void WebUIDataSource::AddString(std::string_view name,
                                const std::string& value) {
  localized_strings_.Set(name, std::string_view(value));
}

void WebUIDataSource::AddLocalizedString(std::string_view name, int ids) {
  // The text is fetched now; a later change of language does not alter what is stored.
  AddString(name, l10n_util::GetStringUTF16(ids));
}

void WebUIDataSource::AddLocalizedStrings(
    base::span<const webui::LocalizedString> strings) {
  for (const webui::LocalizedString& string : strings)
    AddLocalizedString(string.name, string.id);
}

void WebUIDataSource::AddBoolean(std::string_view name, bool value) {
  localized_strings_.Set(name, value);
}

}  // namespace content
