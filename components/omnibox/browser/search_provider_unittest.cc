/*
 * Checks the single match that SearchProvider makes, using a real TemplateURLService whose chosen
 * default engine is a made-up one on search.test. Its URL, name and keyword are known, so the
 * expected addresses can be written out in full, including the escaping of blanks, slashes and
 * non-ASCII text.
 */
#include "components/omnibox/browser/search_provider.h"

#include <memory>
#include <string>

#include "base/strings/utf_string_conversions.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/search_engines/search_terms_data.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace {

class OmniboxSearchProviderTest : public testing::Test {
 protected:
  OmniboxSearchProviderTest() {
    // The preferences have to be registered before the service is built on them.
    TemplateURLService::RegisterProfilePrefs(prefs_.registry());
    service_ = std::make_unique<TemplateURLService>(
        &prefs_, std::make_unique<SearchTermsData>());
    TemplateURLData data;
    data.SetShortName(u"Mine");
    data.SetKeyword(u"mine");
    data.SetURL("https://search.test/q?s={searchTerms}");
    engine_ = service_->Add(std::make_unique<TemplateURL>(data));
    service_->SetUserSelectedDefaultSearchProvider(engine_);
  }

  // service_ keeps a pointer to prefs_ and is declared after it, so it is destroyed first. engine_
  // does not own: Add() handed the engine to the service.
  sync_preferences::TestingPrefServiceSyncable prefs_;
  std::unique_ptr<TemplateURLService> service_;
  TemplateURL* engine_ = nullptr;
};

TEST_F(OmniboxSearchProviderTest, OffersTheTrimmedTextAsASearch) {
  const struct {
    const char16_t* typed;
    const char* url;  // Empty: no match.
    int relevance;
  } kCases[] = {
      {u"two words", "https://search.test/q?s=two+words",
       SearchProvider::kQueryRelevance},
      {u"  word\t", "https://search.test/q?s=word",
       SearchProvider::kQueryRelevance},
      {u"a.test/x", "https://search.test/q?s=a.test%2Fx",
       SearchProvider::kAddressLikeRelevance},
      {u"\u767e\u5ea6", "https://search.test/q?s=%E7%99%BE%E5%BA%A6",
       SearchProvider::kQueryRelevance},
      {u"", "", 0},
      {u" \t ", "", 0},
  };
  // One provider serves all cases, so the blank inputs at the end also show that Start() removes
  // the match of the case before.
  SearchProvider provider(service_.get());
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.typed));
    provider.Start(AutocompleteInput(c.typed));
    if (!*c.url) {
      EXPECT_TRUE(provider.matches().empty());
      continue;
    }
    ASSERT_EQ(1u, provider.matches().size());
    const AutocompleteMatch& match = provider.matches()[0];
    EXPECT_EQ(GURL(c.url), match.destination_url);
    EXPECT_EQ(c.relevance, match.relevance);
    EXPECT_EQ(AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED, match.type);
    EXPECT_TRUE(match.allowed_to_be_default_match);
    EXPECT_FALSE(match.deletable);
    EXPECT_EQ(u"Mine", match.description);
    EXPECT_EQ(u"mine", match.keyword);
    EXPECT_EQ(&provider, match.provider);
  }
}

// A null service must give an empty list, not a crash, even for text that would otherwise be
// searched.
TEST_F(OmniboxSearchProviderTest, NoServiceNoMatch) {
  SearchProvider provider(nullptr);
  provider.Start(AutocompleteInput(u"x"));
  EXPECT_TRUE(provider.matches().empty());
}

}  // namespace
