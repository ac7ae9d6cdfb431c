/*
 * Runs HistoryURLProvider against a real HistoryService kept in a temporary directory. Visit()
 * feeds the history, Run() starts the provider and returns the URLs found, and the listener counts
 * updates. The counts are checked directly after a change, without waiting, so the tests rely on
 * the history notifying its observers before the call returns.
 */
#include "components/omnibox/browser/history_url_provider.h"

#include <memory>
#include <string>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/strings/utf_string_conversions.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_result.h"
#include "gtest/gtest.h"

namespace {

class CountingListener : public AutocompleteProviderListener {
 public:
  void OnProviderUpdate(bool updated_matches,
                        const AutocompleteProvider*) override {
    ++updates;
  }
  int updates = 0;
};

class HistoryURLProviderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    history_ = std::make_unique<history::HistoryService>(
        dir_.GetPath().Append("History"));
    provider_ =
        std::make_unique<HistoryURLProvider>(&listener_, history_.get());
  }

  // Each visit carries the same default time, so pages differ just in their counts and in whether
  // the visits were typed.
  void Visit(const std::string& url,
             int visits = 1,
             ui::PageTransition transition = ui::PAGE_TRANSITION_LINK) {
    for (int i = 0; i < visits; ++i)
      history_->AddPage(GURL(url), history::Time(), transition);
  }
  // The provider stays started afterwards, so later visits in the same test can still alter its
  // matches.
  std::vector<std::string> Run(const std::u16string& text) {
    provider_->Start(AutocompleteInput(text));
    std::vector<std::string> specs;
    for (const AutocompleteMatch& match : provider_->matches())
      specs.push_back(match.destination_url.spec());
    return specs;
  }

  // Members are destroyed in reverse order: the provider goes first and can still unregister from
  // the history, which goes before its directory.
  base::ScopedTempDir dir_;
  CountingListener listener_;
  std::unique_ptr<history::HistoryService> history_;
  std::unique_ptr<HistoryURLProvider> provider_;
};

TEST_F(HistoryURLProviderTest, MatchesThePrefixesOfVisitedURLs) {
  Visit("https://www.baidu.com/s?wd=x");
  Visit("http://bai.test/");
  const struct {
    const char16_t* typed;
    std::vector<std::string> found;
  } kCases[] = {
      {u"bai", {"https://www.baidu.com/s?wd=x", "http://bai.test/"}},
      {u"BAIDU.com/S", {"https://www.baidu.com/s?wd=x"}},
      {u"www.b", {"https://www.baidu.com/s?wd=x"}},
      {u"https://www.baidu", {"https://www.baidu.com/s?wd=x"}},
      {u"http://bai", {"http://bai.test/"}},
      {u"  bai.test  ", {"http://bai.test/"}},  // Blanks trimmed.
      {u"aidu", {}},                            // Not a prefix.
      {u"https://baidu", {}},
      {u"bai.test/x", {}},
      {u"", {}},
      {u"   ", {}},
      {u"\xD800", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.typed));
    EXPECT_EQ(c.found, Run(c.typed));
  }
}

TEST_F(HistoryURLProviderTest, MatchFields) {
  Visit("https://www.baidu.com/s", 2, ui::PAGE_TRANSITION_TYPED);
  history_->SetPageTitle(GURL("https://www.baidu.com/s"), u"Search");
  Run(u"Baidu");
  ASSERT_EQ(1u, provider_->matches().size());
  const AutocompleteMatch& match = provider_->matches()[0];
  EXPECT_EQ(provider_.get(), match.provider);
  EXPECT_EQ(AutocompleteMatchType::HISTORY_URL, match.type);
  EXPECT_TRUE(match.deletable);
  EXPECT_TRUE(match.allowed_to_be_default_match);
  EXPECT_EQ(u"https://www.baidu.com/s", match.contents);
  EXPECT_EQ(u"https://www.baidu.com/s", match.fill_into_edit);
  EXPECT_EQ(u".com/s", match.inline_autocompletion);
  EXPECT_EQ((ACMatchClassifications{{0, 1}, {12, 3}, {17, 1}}),
            match.contents_class);
  EXPECT_EQ(u"Search", match.description);
  EXPECT_EQ((ACMatchClassifications{{0, 0}}), match.description_class);
  EXPECT_EQ(HistoryURLProvider::kBaseRelevance + 2 * 30 + 2, match.relevance);
  EXPECT_TRUE(ui::PageTransitionCoreTypeIs(match.transition,
                                           ui::PAGE_TRANSITION_TYPED));
}

// The scores are 1299 for typed-often, 1000 + 59 = 1059 for often, 1000 + 30 + 1 = 1031 for typed,
// and 1001 for the rest. Twelve pages match, so the list has to be cut.
TEST_F(HistoryURLProviderTest, TypedAndVisitedPagesRankFirstUpToTheLimit) {
  Visit("https://a.test/once");
  Visit("https://a.test/often", 70);
  Visit("https://a.test/typed", 1, ui::PAGE_TRANSITION_TYPED);
  Visit("https://a.test/typed-often", 60, ui::PAGE_TRANSITION_TYPED);
  for (int i = 0; i < 8; ++i)
    Visit("https://a.test/more" + std::to_string(i));
  const std::vector<std::string> found = Run(u"a.test");
  ASSERT_EQ(AutocompleteResult::GetMaxMatches(), found.size());
  EXPECT_EQ("https://a.test/typed-often", found[0]);
  EXPECT_EQ("https://a.test/often", found[1]);
  EXPECT_EQ("https://a.test/typed", found[2]);
  EXPECT_EQ(HistoryURLProvider::kMaxRelevance,
            provider_->matches()[0].relevance);
}

// Run() itself reports nothing, so the count starts at 0 and the first update comes from the
// visit.
TEST_F(HistoryURLProviderTest, FollowsTheHistoryUntilStopped) {
  Run(u"a.test");
  Visit("https://a.test/1");
  EXPECT_EQ(1, listener_.updates);
  EXPECT_EQ(1u, provider_->matches().size());
  // The matches are rebuilt here too, but they equal the old ones, so no update is sent.
  Visit("https://other.test/");  // Its matches do not change.
  EXPECT_EQ(1, listener_.updates);
  history_->DeleteAllHistory();
  EXPECT_EQ(2, listener_.updates);
  EXPECT_TRUE(provider_->matches().empty());

  provider_->Stop();
  Visit("https://a.test/2");
  EXPECT_EQ(2, listener_.updates);
}

TEST_F(HistoryURLProviderTest, DeleteMatchForgetsTheURLQuietly) {
  Visit("https://a.test/1");
  Visit("https://a.test/2");
  Run(u"a.test");
  ASSERT_EQ(2u, provider_->matches().size());
  // A copy, because the deletion removes this element from the provider's list.
  const AutocompleteMatch deleted = provider_->matches()[0];
  provider_->DeleteMatch(deleted);
  EXPECT_EQ(0, listener_.updates);
  EXPECT_FALSE(history_->QueryURL(deleted.destination_url));
  ASSERT_EQ(1u, provider_->matches().size());
  EXPECT_NE(deleted.destination_url, provider_->matches()[0].destination_url);
}

TEST_F(HistoryURLProviderTest, WithoutHistoryOrAfterItsShutdownNothing) {
  HistoryURLProvider without(&listener_, nullptr);
  without.Start(AutocompleteInput(u"a"));
  EXPECT_TRUE(without.matches().empty());

  Visit("https://a.test/");
  // Shutting down makes the provider drop its pointer to the service, so the page just visited is
  // no longer found.
  history_->Shutdown();
  EXPECT_TRUE(Run(u"a").empty());
}

}  // namespace
