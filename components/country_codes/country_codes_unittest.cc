/*
 * Checks the conversions and the locale parsing directly, then the choice among the environment
 * variables, and last how the result is stored in preferences. Tests that read the environment fix
 * all three locale variables through ScopedLocaleEnvironment, so the locale of the machine running
 * them has no effect.
 */
#include "components/country_codes/country_codes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/test/scoped_environment_variable_override.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace country_codes {
namespace {

// Sets the locale variables for a test (null unsets one) and restores them.
class ScopedLocaleEnvironment {
 public:
  // All three are overridden even where a test cares about one, since a leftover LC_ALL would win
  // over the LANG being tested.
  ScopedLocaleEnvironment(const char* lc_all,
                          const char* lc_messages,
                          const char* lang)
      : lc_all_(Override("LC_ALL", lc_all)),
        lc_messages_(Override("LC_MESSAGES", lc_messages)),
        lang_(Override("LANG", lang)) {}

 private:
  using Scoped = base::ScopedEnvironmentVariableOverride;
  // Null picks the one-argument override, which removes the variable so that getenv() returns
  // null. An empty string sets it to empty, which is a separate case for GetCurrentCountryID().
  static std::unique_ptr<Scoped> Override(const char* name, const char* value) {
    return value ? std::make_unique<Scoped>(name, value)
                 : std::make_unique<Scoped>(name);
  }

  // Held only for their destructors, which put the former values back at the end of the scope.
  const std::unique_ptr<Scoped> lc_all_;
  const std::unique_ptr<Scoped> lc_messages_;
  const std::unique_ptr<Scoped> lang_;
};

TEST(CountryCodesTest, IdsAndStrings) {
  EXPECT_EQ('C' << 8 | 'N', CountryStringToCountryID("CN"));
  EXPECT_EQ(CountryStringToCountryID("CN"), CountryStringToCountryID("cn"));
  // Covers each reason for refusal: a length other than two, a digit and punctuation.
  for (const char* bad : {"", "C", "CHN", "C1", "--"})
    EXPECT_EQ(kCountryIDUnknown, CountryStringToCountryID(bad)) << bad;
  EXPECT_EQ("MO", CountryIDToCountryString(CountryCharsToCountryID('M', 'O')));
  EXPECT_EQ("", CountryIDToCountryString(kCountryIDUnknown));
  // Above 0xffff, the largest value two bytes can hold.
  EXPECT_EQ("", CountryIDToCountryString(0x1ffff));
}

TEST(CountryCodesTest, CountryIDFromLocale) {
  // An empty country means that no region is found, since the unknown id converts to empty text.
  // In "ja_JP@euro" the region is recognized only because the modifier is cut off first; otherwise
  // the subtag would be "JP@euro".
  const struct {
    const char* locale;
    const char* country;
  } kCases[] = {
      {"zh_CN.UTF-8", "CN"}, {"zh-TW", "TW"}, {"zh-Hans-HK", "HK"},
      {"ja_JP@euro", "JP"},  {"en", ""},      {"C", ""},
      {"POSIX", ""},         {"C.UTF-8", ""}, {"", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.country,
              CountryIDToCountryString(CountryIDFromLocale(c.locale)))
        << c.locale;
  }
}

TEST(CountryCodesTest, CurrentCountryFromTheLocaleVariables) {
  {
    ScopedLocaleEnvironment env(nullptr, nullptr, "zh_CN.UTF-8");
    EXPECT_EQ(CountryStringToCountryID("CN"), GetCurrentCountryID());
  }
  {
    // Each variable names a different country, so the result shows which one was read: LC_ALL.
    ScopedLocaleEnvironment env("ja_JP.UTF-8", "en_US", "zh_CN.UTF-8");
    EXPECT_EQ(CountryStringToCountryID("JP"), GetCurrentCountryID());
  }
  {
    // The empty LC_ALL is passed over, and LC_MESSAGES is read before LANG.
    ScopedLocaleEnvironment env("", "en_SG", "zh_CN");
    EXPECT_EQ(CountryStringToCountryID("SG"), GetCurrentCountryID());
  }
  {
    ScopedLocaleEnvironment env(nullptr, nullptr, nullptr);
    EXPECT_EQ(kCountryIDUnknown, GetCurrentCountryID());
  }
}

TEST(CountryCodesTest, StoredCountryIsSetFromTheLocaleWhenAbsent) {
  // One store serves all the steps below, and their order matters: each starts from what the one
  // before left in it.
  sync_preferences::TestingPrefServiceSyncable prefs;
  RegisterProfilePrefs(prefs.registry());
  {
    // Nothing known: nothing stored, so a later locale still counts.
    ScopedLocaleEnvironment env(nullptr, nullptr, "C");
    EXPECT_EQ(kCountryIDUnknown, GetCountryIDFromPrefs(&prefs));
    EXPECT_FALSE(prefs.HasPrefPath(kCountryIDAtInstall));
  }
  {
    ScopedLocaleEnvironment env(nullptr, nullptr, "zh_HK.UTF-8");
    EXPECT_EQ(CountryStringToCountryID("HK"), GetCountryIDFromPrefs(&prefs));
    EXPECT_TRUE(prefs.HasPrefPath(kCountryIDAtInstall));
  }
  {
    // Once stored, the locale no longer changes it.
    ScopedLocaleEnvironment env(nullptr, nullptr, "ja_JP.UTF-8");
    EXPECT_EQ(CountryStringToCountryID("HK"), GetCountryIDFromPrefs(&prefs));
  }
}

}  // namespace
}  // namespace country_codes
