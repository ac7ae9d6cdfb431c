/*
 * Runs the service against a testing preference service and checks its engines, the default, the
 * refusal of unusable engines and what survives into another service. Services are created over
 * the same preferences, so destroying one and making another stands for a restart. Country and
 * overrides are changed directly in the preferences, and the service is expected to notice at its
 * next call. Tests start in China, whose list has four engines with Baidu first, and many expected
 * counts build on that four.
 */
#include "components/search_engines/template_url_service.h"

#include <memory>
#include <string>

#include "components/country_codes/country_codes.h"
#include "components/search_engines/search_engines_pref_names.h"
#include "components/search_engines/search_terms_data.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace {

// Leaves the prepopulated id unset, so the result counts as a user's engine. |url| is not checked,
// which lets tests pass unusable addresses.
std::unique_ptr<TemplateURL> MakeEngine(const std::u16string& keyword,
                                        const std::string& url) {
  TemplateURLData data;
  data.SetShortName(u"Name " + keyword);
  data.SetKeyword(keyword);
  data.SetURL(url);
  return std::make_unique<TemplateURL>(data);
}

class TemplateURLServiceTest : public testing::Test {
 protected:
  // Registration comes first because SetCountry writes a registered preference.
  TemplateURLServiceTest() {
    TemplateURLService::RegisterProfilePrefs(prefs_.registry());
    SetCountry('C', 'N');
  }

  void SetCountry(char c1, char c2) {
    prefs_.SetInteger(country_codes::kCountryIDAtInstall,
                      country_codes::CountryCharsToCountryID(c1, c2));
  }
  // The service points to |prefs_| without owning it; the tests keep services as locals, which are
  // destroyed before the fixture.
  std::unique_ptr<TemplateURLService> MakeService() {
    return std::make_unique<TemplateURLService>(
        &prefs_, std::make_unique<SearchTermsData>());
  }

  sync_preferences::TestingPrefServiceSyncable prefs_;
};

TEST_F(TemplateURLServiceTest, PrepopulatedEnginesAndTheirDefault) {
  std::unique_ptr<TemplateURLService> service = MakeService();
  const TemplateURLService::TemplateURLVector urls = service->GetTemplateURLs();
  ASSERT_EQ(4u, urls.size());
  EXPECT_EQ(u"百度", urls[0]->short_name());
  // Compares pointers: the default must be the list's own element, not an equal copy.
  EXPECT_EQ(urls[0], service->GetDefaultSearchProvider());
  EXPECT_EQ(DefaultSearchManager::FROM_FALLBACK,
            service->default_search_provider_source());
  // The type is computed from the engine's address together with the service's search terms data.
  EXPECT_EQ(SEARCH_ENGINE_BAIDU,
            service->GetDefaultSearchProvider()->GetEngineType(
                service->search_terms_data()));
  // Distinct ids.
  for (size_t i = 1; i < urls.size(); ++i)
    EXPECT_NE(urls[i - 1]->id(), urls[i]->id());

  // A change of country takes the new country's engines and default.
  SetCountry('J', 'P');
  // No user choice is stored, so the default follows the country. Baidu is not carried over, which
  // leaves exactly Japan's three engines.
  EXPECT_EQ(3u, service->GetTemplateURLs().size());
  EXPECT_EQ(1, service->GetDefaultSearchProvider()->prepopulate_id());
}

TEST_F(TemplateURLServiceTest, AddRejectsTakenKeywordsAndUnusableAddresses) {
  std::unique_ptr<TemplateURLService> service = MakeService();
  TemplateURL* added = service->Add(
      MakeEngine(u"Mine", "https://mine.example/?q={searchTerms}"));
  ASSERT_TRUE(added);
  // The keyword was given as "Mine" and is stored in lower case, and the lookup below lowers its
  // argument too.
  EXPECT_EQ(u"mine", added->keyword());
  EXPECT_EQ(added, service->GetTemplateURLForKeyword(u"MINE"));
  // Four prepopulated engines plus the added one.
  EXPECT_EQ(5u, service->GetTemplateURLs().size());

  // In order: a keyword taken by an added engine, one taken by a prepopulated engine, an empty
  // keyword, an address without the placeholder, an invalid address, and a placeholder nested in
  // extra braces.
  const struct {
    const char16_t* keyword;
    const char* url;
  } kRejected[] = {
      {u"mine", "https://other.example/?q={searchTerms}"},
      {u"baidu.com", "https://other.example/?q={searchTerms}"},
      {u"", "https://other.example/?q={searchTerms}"},
      {u"fixed", "https://other.example/"},
      {u"broken", "no address {searchTerms}"},
      {u"braced", "https://other.example/?q={{searchTerms}}"},
  };
  for (const auto& c : kRejected)
    EXPECT_FALSE(service->Add(MakeEngine(c.keyword, c.url))) << c.url;
  // Still five, so a refused engine left nothing behind in the lists.
  EXPECT_EQ(5u, service->GetTemplateURLs().size());
}

TEST_F(TemplateURLServiceTest, UserDefaultIsKeptAcrossServices) {
  {
    // The inner scope destroys this service, so what the next one knows can come only from the
    // preferences.
    std::unique_ptr<TemplateURLService> service = MakeService();
    TemplateURL* so = service->GetTemplateURLForKeyword(u"so.com");
    ASSERT_TRUE(so);
    service->SetUserSelectedDefaultSearchProvider(so);
    EXPECT_EQ(so, service->GetDefaultSearchProvider());
    EXPECT_EQ(DefaultSearchManager::FROM_USER,
              service->default_search_provider_source());

    // The address is on a Baidu host although the engine has no prepopulated id, which lets the
    // type check further down show that the type follows the address.
    TemplateURL* mine = service->Add(
        MakeEngine(u"mine", "https://m.baidu.com/s?word={searchTerms}"));
    service->SetUserSelectedDefaultSearchProvider(mine);
    EXPECT_EQ(mine, service->GetDefaultSearchProvider());
  }
  // A later run: the user's engine is the default again, among the engines.
  std::unique_ptr<TemplateURLService> service = MakeService();
  // The new service starts with no added engines; looking up the default recreates "mine" from the
  // stored data.
  const TemplateURL* provider = service->GetDefaultSearchProvider();
  ASSERT_TRUE(provider);
  EXPECT_EQ(u"mine", provider->keyword());
  EXPECT_EQ(SEARCH_ENGINE_BAIDU,
            provider->GetEngineType(service->search_terms_data()));
  // The same pointer from both calls means the restored default is a member of the lists and can
  // be found by keyword.
  EXPECT_EQ(provider, service->GetTemplateURLForKeyword(u"mine"));

  // The prepopulated default stays the user's choice in a country without it.
  service->SetUserSelectedDefaultSearchProvider(
      service->GetTemplateURLForKeyword(u"baidu.com"));
  // Japan's list lacks id 21, so the chosen Baidu engine is added beside it and not replaced by
  // the country's own default.
  SetCountry('J', 'P');
  EXPECT_EQ(21, service->GetDefaultSearchProvider()->prepopulate_id());
  EXPECT_EQ(service->GetDefaultSearchProvider(),
            service->GetTemplateURLForKeyword(u"baidu.com"));
  // Japan's three, "mine" and the carried Baidu engine.
  EXPECT_EQ(5u, service->GetTemplateURLs().size());
  // Back in a country whose list holds it, it is there once.
  SetCountry('C', 'N');
  // China's four and "mine". Had the carried Baidu copy stayed as well, there would be six.
  EXPECT_EQ(5u, service->GetTemplateURLs().size());
  EXPECT_EQ(service->GetDefaultSearchProvider(), service->GetTemplateURLs()[0]);
}

TEST_F(TemplateURLServiceTest, AnEngineWithoutSearchTermsIsNotMadeDefault) {
  base::Value::Dict fixed;
  // The entry goes in through the override list because Add would refuse an address without search
  // terms.
  fixed.Set("name", "Fixed");
  fixed.Set("keyword", "fixed");
  fixed.Set("search_url", "https://fixed.example/");
  base::Value::List overrides;
  overrides.Append(std::move(fixed));
  prefs_.SetList(prefs::kSearchProviderOverrides, std::move(overrides));

  std::unique_ptr<TemplateURLService> service = MakeService();
  TemplateURL* fixed_engine = service->GetTemplateURLForKeyword(u"fixed");
  // The override list accepts the entry, so it is listed as an engine even though it cannot be the
  // default.
  ASSERT_TRUE(fixed_engine);
  EXPECT_FALSE(service->CanMakeDefault(fixed_engine));
  service->SetUserSelectedDefaultSearchProvider(fixed_engine);
  // A stored choice would have changed the source to FROM_USER.
  EXPECT_EQ(DefaultSearchManager::FROM_FALLBACK,
            service->default_search_provider_source());
}

}  // namespace
