/*
 * Checks what a source stores and how sources are found again. The first test covers keys and
 * encodings, the second the separation by context and name, and the third the lookup of string
 * resources in two languages. The first two need no resources, while the last switches the shared
 * resource bundle and so affects the whole process.
 */
#include "content/public/browser/web_ui_data_source.h"

#include <string>

#include "chrome/grit/generated_resources.h"
#include "content/public/browser/browser_context.h"
#include "gtest/gtest.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/resource/resource_bundle.h"
#include "ui/base/webui/web_ui_util.h"

namespace content {
namespace {

// Serves just as a holder of user data, which is where the sources are kept; the path and the mode
// play no part in these tests.
class TestBrowserContext : public BrowserContext {
 public:
  base::FilePath GetPath() const override { return base::FilePath(); }
  bool IsOffTheRecord() const override { return false; }
};

TEST(WebUIDataSourceTest, BothFormsOfAddStringStoreUtf8) {
  TestBrowserContext context;
  WebUIDataSource* source = WebUIDataSource::CreateAndAdd(&context, "page");
  EXPECT_EQ("page", source->GetSource());

  source->AddString("ascii", std::string("https://a.test/?x=1&y=2"));
  source->AddString("wide", std::u16string(u"帮助 <b>"));
  source->AddString("empty", std::string());
  // Keys differing only in case are separate entries.
  source->AddString("Key", std::string("upper"));
  source->AddString("key", std::string("lower"));
  // A second value for a key replaces the first, whatever its form.
  source->AddString("replaced", std::string("old"));
  source->AddString("replaced", std::u16string(u"new"));

  const base::Value::Dict& strings = source->GetLocalizedStrings();
  // Seven calls leave six entries, since "replaced" was set twice.
  EXPECT_EQ(6u, strings.size());
  EXPECT_EQ("https://a.test/?x=1&y=2", *strings.FindString("ascii"));
  EXPECT_EQ("帮助 <b>", *strings.FindString("wide"));
  // An empty string is stored as a value; were it dropped, FindString() would return null and the
  // dereference would fail.
  EXPECT_EQ("", *strings.FindString("empty"));
  EXPECT_EQ("upper", *strings.FindString("Key"));
  EXPECT_EQ("lower", *strings.FindString("key"));
  EXPECT_EQ("new", *strings.FindString("replaced"));
}

TEST(WebUIDataSourceTest, SourcesAreKeptPerContextAndReplacedByName) {
  TestBrowserContext context, other_context;
  // Looking up a name in a fresh context must give null.
  EXPECT_EQ(nullptr, WebUIDataSource::Find(&context, "page"));

  WebUIDataSource* first = WebUIDataSource::CreateAndAdd(&context, "page");
  first->AddString("k", std::string("first"));
  WebUIDataSource::CreateAndAdd(&context, "other")
      ->AddString("k", std::string("other"));
  // Same name as the first source but in another context, so neither may disturb the other.
  WebUIDataSource::CreateAndAdd(&other_context, "page")
      ->AddString("k", std::string("other context"));
  // Adding "other" and filling the second context must leave the first source in place.
  EXPECT_EQ(first, WebUIDataSource::Find(&context, "page"));
  EXPECT_EQ(nullptr, WebUIDataSource::Find(&context, "Page"));

  // Opening the page again starts from an empty source.
  WebUIDataSource* second = WebUIDataSource::CreateAndAdd(&context, "page");
  // |first| has been destroyed by now and must not be used. It is not compared with |second|
  // either, as the allocator may reuse its address; the empty dictionary is what shows that the
  // source is new.
  EXPECT_EQ(second, WebUIDataSource::Find(&context, "page"));
  EXPECT_TRUE(second->GetLocalizedStrings().empty());

  // Replacing "page" must leave its neighbour in the same context, and the "page" of the other
  // context, as they were.
  EXPECT_EQ("other", *WebUIDataSource::Find(&context, "other")
                          ->GetLocalizedStrings()
                          .FindString("k"));
  EXPECT_EQ("other context", *WebUIDataSource::Find(&other_context, "page")
                                  ->GetLocalizedStrings()
                                  .FindString("k"));
}

TEST(WebUIDataSourceTest, LocalizedStringsInTheInterfaceLanguage) {
  static constexpr webui::LocalizedString kStrings[] = {
      {"title", IDS_BOOKMARK_MANAGER_TITLE},
      {"search", IDS_BOOKMARK_MANAGER_SEARCH_BUTTON},
  };
  struct Case {
    const char* locale;
    const char* title;
    const char* search;
  } cases[] = {
      {"en-US", "Bookmarks", "Search bookmarks"},
      {"zh-CN", "书签", "搜索书签"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // Returns the locale actually loaded. A fallback to another one would make the text checks
    // below meaningless, so the test stops here.
    ASSERT_EQ(c.locale,
              ui::ResourceBundle::InitSharedInstanceWithLocale(c.locale));
    // A new context for each locale, so no string from the previous round can satisfy a check.
    TestBrowserContext context;
    WebUIDataSource* source = WebUIDataSource::CreateAndAdd(&context, "page");
    source->AddLocalizedStrings(kStrings);
    source->AddLocalizedString("undo", IDS_UNDO_DESCRIPTION);
    const base::Value::Dict& strings = source->GetLocalizedStrings();
    EXPECT_EQ(c.title, *strings.FindString("title"));
    EXPECT_EQ(c.search, *strings.FindString("search"));
    // The expected text comes from the bundle itself, so this checks the single-string call and
    // its UTF-8 form, not a particular wording.
    EXPECT_EQ(l10n_util::GetStringUTF8(IDS_UNDO_DESCRIPTION),
              *strings.FindString("undo"));
  }
  // The bundle is shared by the process; later tests would otherwise run with the last locale of
  // the list.
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
}

}  // namespace
}  // namespace content
