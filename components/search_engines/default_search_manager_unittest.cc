/*
 * Checks which engine a DefaultSearchManager reports as the prefs beneath it change. Each test
 * gets a fresh fixture whose prefs start out in Japan, builds its managers on those prefs, and
 * compares the returned engine and its source. The expected ids follow from the country lists:
 * Google has 1 and Baidu has 21, and an entry with id 21 is the fallback wherever the list holds
 * one, else the first entry is.
 */
#include "components/search_engines/default_search_manager.h"

#include <string>
#include <utility>

#include "components/country_codes/country_codes.h"
#include "components/search_engines/search_engines_pref_names.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace {

class DefaultSearchManagerTest : public testing::Test {
 protected:
  // Registration has to come first, since a pref can only be set once it is registered. Japan's
  // list holds no Baidu, so its first entry, Google, is the fallback.
  DefaultSearchManagerTest() {
    TemplateURLService::RegisterProfilePrefs(prefs_.registry());
    prefs_.SetInteger(country_codes::kCountryIDAtInstall,
                      country_codes::CountryCharsToCountryID('J', 'P'));
  }

  void SetOverrides(std::initializer_list<std::pair<const char*, int>> list) {
    base::Value::List engines;
    for (const auto& [keyword, id] : list) {
      base::Value::Dict engine;
      engine.Set("name", keyword);
      engine.Set("keyword", keyword);
      engine.Set("search_url", std::string("https://") + keyword +
                                   ".example/?q={searchTerms}");
      engine.Set("id", id);
      engines.Append(std::move(engine));
    }
    prefs_.SetList(prefs::kSearchProviderOverrides, std::move(engines));
  }

  sync_preferences::TestingPrefServiceSyncable prefs_;
};

TEST_F(DefaultSearchManagerTest, FallbackFollowsOverridesAndCountry) {
  DefaultSearchManager manager(&prefs_);
  ASSERT_TRUE(manager.GetFallbackSearchEngine());
  EXPECT_EQ(1, manager.GetFallbackSearchEngine()->prepopulate_id);

  // Id 21 wins from second place; without it, the first entry does.
  SetOverrides({{"first", 5}, {"baidu", 21}});
  EXPECT_EQ(u"baidu", manager.GetFallbackSearchEngine()->keyword());
  SetOverrides({{"first", 5}, {"second", 6}});
  EXPECT_EQ(u"first", manager.GetFallbackSearchEngine()->keyword());

  prefs_.ClearPref(prefs::kSearchProviderOverrides);
  EXPECT_EQ(1, manager.GetFallbackSearchEngine()->prepopulate_id);
  // Taiwan lists Baidu last, at index 4, and it is still chosen.
  prefs_.SetInteger(country_codes::kCountryIDAtInstall,
                    country_codes::CountryCharsToCountryID('T', 'W'));
  EXPECT_EQ(21, manager.GetFallbackSearchEngine()->prepopulate_id);

  // Starts at a value the call must overwrite for the check below to pass.
  DefaultSearchManager::Source source = DefaultSearchManager::FROM_USER;
  EXPECT_EQ(21, manager.GetDefaultSearchEngine(&source)->prepopulate_id);
  EXPECT_EQ(DefaultSearchManager::FROM_FALLBACK, source);
}

TEST_F(DefaultSearchManagerTest, UserChoiceIsStoredAndWinsOverTheFallback) {
  TemplateURLData data;
  data.SetShortName(u"Mine");
  data.SetKeyword(u"mine");
  data.SetURL("https://mine.example/?q={searchTerms}");
  data.new_tab_url = "https://mine.example/ntp";
  data.alternate_urls = {"https://mine.example/alt?q={searchTerms}"};
  {
    // The scope ends this manager, so only the prefs can carry the choice on.
    DefaultSearchManager manager(&prefs_);
    manager.SetUserSelectedDefaultSearchEngine(data);
  }
  // Read back by a new manager, as after a restart.
  DefaultSearchManager manager(&prefs_);
  DefaultSearchManager::Source source = DefaultSearchManager::FROM_FALLBACK;
  const TemplateURLData* chosen = manager.GetDefaultSearchEngine(&source);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(DefaultSearchManager::FROM_USER, source);
  EXPECT_EQ(u"Mine", chosen->short_name());
  EXPECT_EQ(data.url(), chosen->url());
  EXPECT_EQ(data.new_tab_url, chosen->new_tab_url);
  EXPECT_EQ(data.alternate_urls, chosen->alternate_urls);
  EXPECT_EQ(0, chosen->prepopulate_id);

  manager.ClearUserSelectedDefaultSearchEngine();
  EXPECT_EQ(1, manager.GetDefaultSearchEngine(&source)->prepopulate_id);
  EXPECT_EQ(DefaultSearchManager::FROM_FALLBACK, source);
}

}  // namespace
