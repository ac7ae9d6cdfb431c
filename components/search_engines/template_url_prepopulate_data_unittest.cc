/*
 * Checks the engine lists that the tested countries yield, the index of the default in them, the
 * search addresses of the Baidu and 360 entries, and how the override preference and a user's
 * default change the result. The fixture holds a testing preference service; tests write the
 * country or the override list into it and then call the free functions, which read those
 * preferences when called. Expected lists are mostly written as prepopulated ids in order, since
 * the order decides both display position and default index.
 */
#include "components/search_engines/template_url_prepopulate_data.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "components/country_codes/country_codes.h"
#include "components/search_engines/prepopulated_engines.h"
#include "components/search_engines/search_engines_pref_names.h"
#include "components/search_engines/search_terms_data.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace TemplateURLPrepopulateData {
namespace {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// The query's keys and values in order, as written.
QueryPairs QueryOf(const std::string& url) {
  // Splits by hand instead of using a map, so that order and repeated keys stay visible to the
  // comparison. For "?a=1&b" the result is {"a", "1"}, {"b", ""}.
  QueryPairs pairs;
  // The query pieces below are views, while |pairs| stores std::string copies, so the result does
  // not depend on this GURL after the return.
  const GURL gurl(url);
  std::string_view query = gurl.query();
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // Only the first '=' divides key and value, so a value may itself contain '='. Without any
    // '=', substr(0, npos) makes the whole piece the key.
    const size_t equals = pair.find('=');
    pairs.emplace_back(pair.substr(0, equals), equals == std::string_view::npos
                                                   ? std::string_view()
                                                   : pair.substr(equals + 1));
    // The extra 1 drops the '&' after the pair. The last pair has none, and remove_prefix past the
    // end is undefined, hence the min.
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
  }
  return pairs;
}

// Engines without a prepopulated id show up as 0, which is how a user's engine is recognised in
// the expected lists.
std::vector<int> IdsOf(const std::vector<std::unique_ptr<TemplateURLData>>& e) {
  std::vector<int> ids;
  for (const auto& engine : e)
    ids.push_back(engine->prepopulate_id);
  return ids;
}

// Builds one entry for the override preference. |keyword| also serves as host name in the address,
// so it must be valid in both places; an |id| of 0 leaves the "id" key out.
base::Value::Dict OverrideEngine(const std::string& keyword, int id) {
  base::Value::Dict engine;
  engine.Set("name", "Engine " + keyword);
  engine.Set("keyword", keyword);
  engine.Set("search_url", "https://" + keyword + ".example/?q={searchTerms}");
  if (id)
    engine.Set("id", id);
  return engine;
}

class TemplateURLPrepopulateDataTest : public testing::Test {
 protected:
  // Preferences must be registered before a test sets or reads them. The service's registration is
  // used because it covers the default provider's preferences as well, which the test that creates
  // a service needs.
  TemplateURLPrepopulateDataTest() {
    TemplateURLService::RegisterProfilePrefs(prefs_.registry());
  }

  // Stores the country as the one at install, the preference from which GetPrepopulatedEngines
  // derives the current country.
  void SetCountry(const char* country) {
    prefs_.SetInteger(country_codes::kCountryIDAtInstall,
                      country_codes::CountryStringToCountryID(country));
  }
  // Replaces the whole override list; nothing from an earlier call remains, so a table loop can
  // call it once per case.
  void SetOverrides(std::vector<base::Value::Dict> engines) {
    base::Value::List list;
    for (base::Value::Dict& engine : engines)
      list.Append(std::move(engine));
    prefs_.SetList(prefs::kSearchProviderOverrides, std::move(list));
  }

  sync_preferences::TestingPrefServiceSyncable prefs_;
};

TEST_F(TemplateURLPrepopulateDataTest, CountryListsAndDefaultIndex) {
  // |default_index| counts within |ids|. For "HK" index 3 is the fourth entry, id 21.
  const struct {
    const char* country;
    std::vector<int> ids;
    size_t default_index;
  } kCases[] = {
      // Baidu wherever the list holds it.
      {"CN", {21, 1, 88, 94}, 0},
      {"MO", {21, 1, 88, 94}, 0},
      {"HK", {1, 3, 2, 21, 88}, 3},
      {"TW", {1, 2, 3, 25, 21}, 4},
      // Elsewhere the first engine, Google.
      {"JP", {1, 2, 3}, 0},
      {"SG", {1, 3, 2}, 0},
      {"US", {1, 3, 2}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.country);
    SetCountry(c.country);
    // 99 lies outside every list here, so an index that was not written fails the comparison.
    size_t default_index = 99;
    const auto engines = GetPrepopulatedEngines(&prefs_, &default_index);
    EXPECT_EQ(c.ids, IdsOf(engines));
    EXPECT_EQ(c.default_index, default_index);

    size_t local_index = 99;
    // With no overrides set, the list read through the preferences and the one read directly by
    // country code must agree.
    EXPECT_EQ(c.ids,
              IdsOf(GetLocalPrepopulatedEngines(c.country, &local_index)));
    EXPECT_EQ(c.default_index, local_index);

    // The default is fetched by a separate function and must be the engine the index points to:
    // for "TW", ids[4] is 21.
    const std::unique_ptr<TemplateURLData> fallback =
        GetPrepopulatedDefaultSearch(&prefs_);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(c.ids[c.default_index], fallback->prepopulate_id);
  }
}

TEST_F(TemplateURLPrepopulateDataTest, HongKongAndTaiwanListsInOrder) {
  // Ids alone cannot settle which entry is used: yahoo_hk and yahoo_tw both have id 2. Comparing
  // keyword and search address against the engine constants tells them apart.
  const struct {
    const char* country;
    std::vector<const PrepopulatedEngine*> engines;
  } kCases[] = {
      {"CN", {&baidu, &google, &so_360, &sogou}},
      {"HK", {&google, &bing, &yahoo_hk, &baidu, &so_360}},
      {"TW", {&google, &yahoo_tw, &bing, &coccoc, &baidu}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.country);
    // The default index is optional, so null is passed where only the engines matter.
    const auto engines = GetLocalPrepopulatedEngines(c.country, nullptr);
    // The loop indexes both vectors up to the size of one of them, so a difference in size has to
    // end the test here.
    ASSERT_EQ(c.engines.size(), engines.size());
    for (size_t i = 0; i < engines.size(); ++i) {
      EXPECT_EQ(c.engines[i]->keyword, engines[i]->keyword());
      EXPECT_EQ(c.engines[i]->search_url, engines[i]->url());
    }
  }
}

TEST_F(TemplateURLPrepopulateDataTest, ChangedEntries) {
  const struct {
    const PrepopulatedEngine* engine;
    const char16_t* name;
    int id;
    int type;
  } kCases[] = {
      {&baidu, u"百度", 21, 5},
      {&so_360, u"360", 88, 48},
      {&bing, u"必应", 3, 7},
      {&google, u"Google", 1, 14},
  };
  for (const auto& c : kCases) {
    // The names are character pointers; wrapping one side in a string compares the text and not
    // the addresses.
    EXPECT_EQ(std::u16string(c.name), c.engine->name);
    EXPECT_EQ(c.id, c.engine->id);
    // The type is compared as a plain number, so renumbering the enum fails here even if the entry
    // still uses the same enumerator.
    EXPECT_EQ(c.type, static_cast<int>(c.engine->type));
  }
}

TEST_F(TemplateURLPrepopulateDataTest, BaiduSearchAddress) {
  // The pairs are compared in order and in full, so an added, missing or moved key fails, not just
  // a changed partner code.
  const std::string partner_code = zuv::kBaiduPartnerCode;
  EXPECT_EQ(
      (QueryPairs{
          {"wd", "{searchTerms}"}, {"ie", "utf-8"}, {"tn", partner_code}}),
      QueryOf(baidu.search_url));
  const GURL search_url(baidu.search_url);
  EXPECT_EQ("https", search_url.scheme());
  EXPECT_EQ("www.baidu.com", search_url.host());
  EXPECT_EQ("/s", search_url.path());
  // The home page carries the same code, its text unchanged.
  EXPECT_EQ("https://www.baidu.com/?tn=vexo_pg",
            std::string(zuv::ZuvDefaultHomepageUrl));
  // Ties the home page to the same constant as the search address, so the two cannot drift apart.
  EXPECT_EQ((QueryPairs{{"tn", partner_code}}),
            QueryOf(zuv::ZuvDefaultHomepageUrl));

  // The further fields: no new-tab page, addresses without the code.
  EXPECT_EQ(std::string("UTF-8"), baidu.encoding);
  EXPECT_EQ(nullptr, baidu.new_tab_url);
  ASSERT_EQ(3u, baidu.alternate_urls_size);
  // Gathers the remaining Baidu addresses so that one loop applies both conditions to each of
  // them.
  std::vector<const char*> others = {baidu.favicon_url, baidu.suggest_url};
  others.insert(others.end(), baidu.alternate_urls,
                baidu.alternate_urls + baidu.alternate_urls_size);
  for (const char* url : others) {
    // DomainIs accepts the domain itself and its subdomains, so hosts other than "www" pass too.
    EXPECT_TRUE(GURL(url).DomainIs("baidu.com")) << url;
    EXPECT_EQ(std::string::npos, std::string(url).find(partner_code)) << url;
  }

  // Searching: the terms in "wd", never as a key of their own.
  const std::unique_ptr<TemplateURLData> data =
      TemplateURLDataFromPrepopulatedEngine(baidu);
  // The typed "&" and "=" become "%26" and "%3D", so the whole text stays inside "wd" and the
  // address still has a single "tn" key, the entry's own.
  EXPECT_EQ("https://www.baidu.com/s?wd=x%26tn%3Dy&ie=utf-8&tn=" + partner_code,
            TemplateURL(*data).url_ref().ReplaceSearchTerms(
                TemplateURLRef::SearchTermsArgs(u"x&tn=y"), SearchTermsData()));
}

TEST_F(TemplateURLPrepopulateDataTest, So360SearchAddress) {
  // The order of the keys is fixed for the whole query, but values are compared just for the last
  // three.
  const QueryPairs query = QueryOf(so_360.search_url);
  std::vector<std::string> keys;
  for (const auto& [key, value] : query)
    keys.push_back(key);
  EXPECT_EQ((std::vector<std::string>{"fr", "ls", "lm_extend", "src", "ssid",
                                      "ie", "q"}),
            keys);
  // Guards the fixed indices below: 4 is "ssid", 5 is "ie" and 6 is "q".
  ASSERT_EQ(7u, query.size());
  EXPECT_EQ("", query[4].second);
  EXPECT_EQ("utf-8", query[5].second);
  EXPECT_EQ("{searchTerms}", query[6].second);
  const GURL search_url(so_360.search_url);
  EXPECT_EQ("https", search_url.scheme());
  EXPECT_EQ("/s", search_url.path());
  EXPECT_EQ(nullptr, so_360.new_tab_url);
}

TEST_F(TemplateURLPrepopulateDataTest, OverrideListComesFirst) {
  // Japan's own list is {1, 2, 3}, which differs from the override lists below, so a result taken
  // from the wrong source is noticed.
  SetCountry("JP");
  // With id 21 at index 1 the default is 1; without it the first engine is the default; with two
  // entries of id 21 both stay and the first one counts.
  const struct {
    std::vector<int> ids;
    size_t default_index;
  } kCases[] = {
      {{5, 21, 6}, 1},
      {{5, 6}, 0},
      {{21, 21}, 0},
  };
  for (const auto& c : kCases) {
    std::vector<base::Value::Dict> engines;
    // The keyword comes from the number of engines so far ("e0", "e1", ...), so entries with equal
    // ids still differ in keyword and address.
    for (int id : c.ids)
      engines.push_back(
          OverrideEngine("e" + std::to_string(engines.size()), id));
    SetOverrides(std::move(engines));
    size_t default_index = 99;
    EXPECT_EQ(c.ids, IdsOf(GetPrepopulatedEngines(&prefs_, &default_index)));
    EXPECT_EQ(c.default_index, default_index);
  }

  // Invalid entries are skipped; with none valid the country's list is used.
  base::Value::Dict no_keyword = OverrideEngine("x", 21);
  // The id 21 remains, which shows that a prepopulated id does not make up for a missing keyword.
  no_keyword.Remove("keyword");
  std::vector<base::Value::Dict> engines;
  engines.push_back(std::move(no_keyword));
  SetOverrides(std::move(engines));
  EXPECT_EQ((std::vector<int>{1, 2, 3}),
            IdsOf(GetPrepopulatedEngines(&prefs_, nullptr)));
}

TEST_F(TemplateURLPrepopulateDataTest, IncludeCurrentDefaultPutsItInFront) {
  SetCountry("CN");
  // The service keeps a plain pointer to |prefs_|. As a local it is destroyed before the fixture's
  // member.
  TemplateURLService service(&prefs_, std::make_unique<SearchTermsData>());
  // Starts as true so that the EXPECT_FALSE below shows the function wrote it.
  bool inserted = true;
  size_t default_index = 99;

  // The default (Baidu) is in the list already.
  auto engines = GetPrepopulatedEngines(&prefs_, &default_index,
                                        /*include_current_default=*/true,
                                        &service, &inserted);
  EXPECT_FALSE(inserted);
  EXPECT_EQ((std::vector<int>{21, 1, 88, 94}), IdsOf(engines));

  // A user's engine in front; Baidu stays the default.
  TemplateURLData data;
  // The prepopulated id is left unset, so this engine appears as 0 in the expected list.
  data.SetShortName(u"Mine");
  data.SetKeyword(u"mine");
  // Without the search terms placeholder Add would refuse the engine.
  data.SetURL("https://mine.example/?q={searchTerms}");
  TemplateURL* mine = service.Add(std::make_unique<TemplateURL>(data));
  ASSERT_TRUE(mine);
  service.SetUserSelectedDefaultSearchProvider(mine);
  engines = GetPrepopulatedEngines(&prefs_, &default_index, true, &service,
                                   &inserted);
  EXPECT_TRUE(inserted);
  EXPECT_EQ((std::vector<int>{0, 21, 1, 88, 94}), IdsOf(engines));
  EXPECT_EQ(u"mine", engines[0]->keyword());
  // The inserted engine moves Baidu from index 0 to 1, and the returned index has to count it.
  EXPECT_EQ(1u, default_index);
}

}  // namespace
}  // namespace TemplateURLPrepopulateData
