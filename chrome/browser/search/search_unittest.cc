/*
 * Checks which page a profile's new tabs open, for testing profiles that differ in country,
 * default search engine and supervision. The parameterized suite turns a Row into a profile
 * through SetUpProfile, then checks on that one profile the address, the rewrite with its
 * histogram sample, and the recognition of the resulting page. The single tests below it cover
 * what a Row can't express: off-the-record profiles, other spellings of the new-tab address,
 * comparison without the query, and a change of engine while the profile lives. The country is
 * written before the service is first fetched, because the fallback engine depends on it.
 */
#include "chrome/browser/search/search.h"

#include <memory>
#include <string>

#include "base/test/metrics/histogram_tester.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/common/webui_url_constants.h"
#include "chrome/test/base/testing_profile.h"
#include "components/country_codes/country_codes.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "components/supervised_user/core/common/pref_names.h"
#include "gtest/gtest.h"

namespace search {
namespace {

constexpr char kBaiduVariant[] = "chrome://new-tab-page/?page=baidu";
constexpr char kLocal[] = "chrome://new-tab-page/";
constexpr char kThirdParty[] = "chrome://new-tab-page-third-party/";
constexpr char kURLState[] = "NewTabPage.URLState";

// One case of the parameterized suite. The fields down to no_service describe the profile, the
// last two the expected outcome. Rows are filled by position, so a new or moved field means
// changing every row.
struct Row {
  const char* name;
  const char* country;
  // A prepopulated engine made the default; null keeps the fallback.
  const char16_t* default_keyword;
  // An engine the user adds and makes the default; null for none.
  const char* added_search_url;
  // Read only together with added_search_url; null stands for an engine without a new-tab page.
  const char* added_new_tab_url;
  // The supervised profile's parent blocks this host.
  const char* blocked_host;
  // The profile has no TemplateURLService.
  bool no_service;
  const char* new_tab_url;
  // The expected sample in kURLState. In the rows, 1 goes with a missing service, 3 with an engine
  // that has no page of its own, 4 with a page on http and 6 with a blocked host.
  int state;
};

class SearchTest : public testing::TestWithParam<Row> {
 protected:
  // Applies a row in the order country, engine, supervision. It returns void because ASSERT_TRUE
  // can only be used in such a function.
  void SetUpProfile(TestingProfile& profile, const Row& row) {
    profile.GetPrefs()->SetInteger(
        country_codes::kCountryIDAtInstall,
        country_codes::CountryStringToCountryID(row.country));
    if (row.no_service) {
      // An empty testing factory makes GetForProfile return null for this profile. The engine and
      // supervision fields of such a row are not applied.
      TemplateURLServiceFactory::GetInstance()->SetTestingFactory(&profile, {});
      return;
    }
    TemplateURLService* service =
        TemplateURLServiceFactory::GetForProfile(&profile);
    if (row.default_keyword) {
      // The lookup finds only engines the service already has; others come in through
      // added_search_url below.
      service->SetUserSelectedDefaultSearchProvider(
          service->GetTemplateURLForKeyword(row.default_keyword));
    }
    if (row.added_search_url) {
      TemplateURLData data;
      data.SetShortName(u"Added");
      data.SetKeyword(u"added");
      data.SetURL(row.added_search_url);
      // A std::string must not be assigned from a null pointer, hence the empty string.
      data.new_tab_url = row.added_new_tab_url ? row.added_new_tab_url : "";
      // Add() takes the engine over, so the returned pointer is the one to use when making it the
      // default.
      TemplateURL* added = service->Add(std::make_unique<TemplateURL>(data));
      ASSERT_TRUE(added);
      service->SetUserSelectedDefaultSearchProvider(added);
    }
    if (row.blocked_host) {
      profile.GetPrefs()->SetString(prefs::kSupervisedUserId, "child");
      base::Value::Dict hosts;
      // False marks the host as blocked. With "ntp.baidu.com" blocked, SupervisedBlocked falls
      // back to kBaiduVariant with state 6; with "other.example" blocked, SupervisedAllowed keeps
      // the engine's own page with state 0.
      hosts.Set(row.blocked_host, false);
      profile.GetPrefs()->SetDict(prefs::kSupervisedUserManualHosts,
                                  std::move(hosts));
    }
  }
};

TEST_P(SearchTest, NewTabURL) {
  const Row& row = GetParam();
  TestingProfile profile;
  SetUpProfile(profile, row);

  EXPECT_EQ(GURL(row.new_tab_url), GetNewTabPageURL(&profile));

  // Created after the GetNewTabPageURL() call above, since a tester counts only what is recorded
  // during its own life. The one sample expected below therefore belongs to the rewrite.
  base::HistogramTester histograms;
  GURL url(chrome::kChromeUINewTabURL);
  EXPECT_TRUE(HandleNewTabURLRewrite(&url, &profile));
  EXPECT_EQ(row.new_tab_url, url.spec());
  histograms.ExpectUniqueSample(kURLState, row.state, 1);

  // The page must be recognized as the profile's own whether or not its address has a query, so
  // the Baidu and search.example rows count here too.
  EXPECT_TRUE(IsInstantNTPURL(GURL(row.new_tab_url), &profile));
}

// Without a usable page of its own, an engine on a Baidu domain gets kBaiduVariant and the other
// non-Google ones kThirdParty. The same http page setup thus gives two results:
// BaiduTypeWithHttpPage expects kBaiduVariant and OtherWithHttpPage kThirdParty, both with state
// 4. In OtherWithOwnPage the search terms are replaced by nothing, which leaves "ntp?q=".
const Row kRows[] = {
    {"Google", "JP", nullptr, nullptr, nullptr, nullptr, false, kLocal, 0},
    {"GoogleChosenInChina", "CN", u"google.com", nullptr, nullptr, nullptr,
     false, kLocal, 0},
    {"Baidu", "CN", nullptr, nullptr, nullptr, nullptr, false, kBaiduVariant,
     3},
    {"BaiduInTaiwan", "TW", nullptr, nullptr, nullptr, nullptr, false,
     kBaiduVariant, 3},
    {"So360", "CN", u"so.com", nullptr, nullptr, nullptr, false, kThirdParty,
     3},
    {"Sogou", "CN", u"sogou.com", nullptr, nullptr, nullptr, false, kThirdParty,
     3},
    {"Bing", "HK", u"bing.com", nullptr, nullptr, nullptr, false,
     "https://www.bing.com/chrome/newtab", 0},
    // A user's engine on the Baidu domain.
    {"AddedOnBaiduDomain", "JP", nullptr,
     "https://m.baidu.com/s?word={searchTerms}", nullptr, nullptr, false,
     kBaiduVariant, 3},
    {"BaiduTypeWithOwnPage", "CN", nullptr,
     "https://www.baidu.com/s?wd={searchTerms}", "https://ntp.baidu.com/",
     nullptr, false, "https://ntp.baidu.com/", 0},
    {"BaiduTypeWithHttpPage", "CN", nullptr,
     "https://www.baidu.com/s?wd={searchTerms}", "http://ntp.baidu.com/",
     nullptr, false, kBaiduVariant, 4},
    {"OtherWithHttpPage", "CN", nullptr,
     "https://search.example/?q={searchTerms}", "http://search.example/ntp",
     nullptr, false, kThirdParty, 4},
    {"OtherWithOwnPage", "CN", nullptr,
     "https://search.example/?q={searchTerms}",
     "https://search.example/ntp?q={searchTerms}", nullptr, false,
     "https://search.example/ntp?q=", 0},
    {"SupervisedBlocked", "CN", nullptr,
     "https://www.baidu.com/s?wd={searchTerms}", "https://ntp.baidu.com/",
     "ntp.baidu.com", false, kBaiduVariant, 6},
    {"SupervisedAllowed", "CN", nullptr,
     "https://www.baidu.com/s?wd={searchTerms}", "https://ntp.baidu.com/",
     "other.example", false, "https://ntp.baidu.com/", 0},
    {"NoService", "CN", nullptr, nullptr, nullptr, nullptr, true, kThirdParty,
     1},
};

INSTANTIATE_TEST_SUITE_P(All,
                         SearchTest,
                         testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           // GoogleTest requires these names to be unique and free of spaces and
                           // punctuation, so a row's name must be too.
                           return std::string(info.param.name);
                         });

// Uses China so that the original profile has a page that differs from the local one, which lets
// the last check show that it keeps its own answer.
TEST(SearchOffTheRecordTest, EmptyURLAndNoRewrite) {
  TestingProfile profile;
  profile.GetPrefs()->SetInteger(
      country_codes::kCountryIDAtInstall,
      country_codes::CountryCharsToCountryID('C', 'N'));
  Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  EXPECT_TRUE(GetNewTabPageURL(otr).is_empty());

  base::HistogramTester histograms;
  GURL url(chrome::kChromeUINewTabURL);
  EXPECT_FALSE(HandleNewTabURLRewrite(&url, otr));
  EXPECT_EQ("chrome://newtab/", url.spec());
  // The refusal is recorded as well: a new-tab address off the record gives one sample, in state
  // 2.
  histograms.ExpectUniqueSample(kURLState, 2, 1);
  EXPECT_FALSE(IsInstantNTPURL(GURL(kBaiduVariant), otr));
  // The original profile is not affected.
  EXPECT_EQ(GURL(kBaiduVariant), GetNewTabPageURL(&profile));
}

TEST(SearchRewriteTest, OnlyTheNewTabHostOfTheChromeScheme) {
  TestingProfile profile;
  profile.GetPrefs()->SetInteger(
      country_codes::kCountryIDAtInstall,
      country_codes::CountryCharsToCountryID('C', 'N'));
  const struct {
    const char* url;
    bool rewritten;
  } kCases[] = {
      {"chrome://newtab/", true},        {"chrome://newtab", true},
      {"chrome://NEWTAB/", true},        {"chrome://newtab/#x", true},
      {"chrome://new-tab-page/", false}, {"chrome://newtabs/", false},
      {"https://newtab/", false},        {"about:blank", false},
  };
  for (const auto& c : kCases) {
    // A fresh tester for each case keeps the samples of earlier cases out of the count.
    base::HistogramTester histograms;
    GURL url(c.url);
    EXPECT_EQ(c.rewritten, HandleNewTabURLRewrite(&url, &profile)) << c.url;
    // A rewrite replaces the whole address, so "#x" is gone afterwards; a refused address must
    // come back unchanged.
    EXPECT_EQ(c.rewritten ? GURL(kBaiduVariant) : GURL(c.url), url) << c.url;
    // An address that is not the new-tab one records nothing, unlike the off-the-record refusal
    // above.
    histograms.ExpectTotalCount(kURLState, c.rewritten ? 1 : 0);
  }
}

// The profile's page is kBaiduVariant. kLocal differs from it only by "?page=baidu" and so
// matches, while kThirdParty has another host.
TEST(SearchIsInstantNTPURLTest, ComparesWithoutTheQuery) {
  TestingProfile profile;
  profile.GetPrefs()->SetInteger(
      country_codes::kCountryIDAtInstall,
      country_codes::CountryCharsToCountryID('C', 'N'));
  EXPECT_TRUE(IsInstantNTPURL(GURL(kBaiduVariant), &profile));
  EXPECT_TRUE(IsInstantNTPURL(GURL(kLocal), &profile));
  EXPECT_FALSE(IsInstantNTPURL(GURL(kThirdParty), &profile));
  EXPECT_FALSE(IsInstantNTPURL(GURL(), &profile));
}

TEST(SearchProviderTest, DefaultSearchProviderIsGoogle) {
  // The cast picks the overload, since a bare nullptr would fit both pointer types and not
  // compile. A null service counts as not Google.
  EXPECT_FALSE(DefaultSearchProviderIsGoogle(
      static_cast<const TemplateURLService*>(nullptr)));
  TestingProfile profile;
  profile.GetPrefs()->SetInteger(
      country_codes::kCountryIDAtInstall,
      country_codes::CountryCharsToCountryID('S', 'G'));
  EXPECT_TRUE(DefaultSearchProviderIsGoogle(&profile));
  // The provider changes, and so does the next new tab.
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(&profile);
  // The profile keeps a single service, so the functions under test see this change on their next
  // call.
  service->SetUserSelectedDefaultSearchProvider(
      service->GetTemplateURLForKeyword(u"bing.com"));
  EXPECT_FALSE(DefaultSearchProviderIsGoogle(&profile));
  EXPECT_EQ(GURL("https://www.bing.com/chrome/newtab"),
            GetNewTabPageURL(&profile));
}

}  // namespace
}  // namespace search
