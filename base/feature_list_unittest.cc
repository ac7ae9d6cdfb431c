/*
 * Checks how override lists are parsed and combined with defaults, and that nested scoped lists
 * undo themselves in turn. Two features with opposite defaults serve throughout, so an override in
 * either direction shows up as a changed result.
 */
#include "base/feature_list.h"

#include <memory>

#include "base/test/scoped_feature_list.h"
#include "gtest/gtest.h"

namespace base {
namespace {

BASE_FEATURE(kOnByDefault, "TestOnByDefault", FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kOffByDefault, "TestOffByDefault", FEATURE_DISABLED_BY_DEFAULT);

TEST(FeatureListTest, CommandLineOverrides) {
  struct Case {
    const char* enable;
    const char* disable;
    bool on_by_default;
    bool off_by_default;
  } cases[] = {
      {"", "", true, false},
      {"TestOffByDefault", "TestOnByDefault", false, true},
      {" TestOffByDefault , Other", "", true, true},
      {"Other,TestOffByDefault<Trial", "", true, true},
      {"TestOffByDefault:param/1", "", true, true},
      {",,", ",", true, false},
      // Disabling wins.
      {"TestOnByDefault,TestOffByDefault", "TestOffByDefault", true, false},
      // Names are case-sensitive and whole.
      {"testoffbydefault,TestOff", "TestOnByDefaultX", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enable) + " / " + c.disable);
    test::ScopedFeatureList scoped;
    // Some list has to be installed here, as the next line uses GetInstance() without a null
    // check. A new scope for each case keeps overrides from carrying over.
    scoped.InitWithFeatures({}, {});
    FeatureList::GetInstance()->InitFromCommandLine(c.enable, c.disable);
    EXPECT_EQ(c.on_by_default, FeatureList::IsEnabled(kOnByDefault));
    EXPECT_EQ(c.off_by_default, FeatureList::IsEnabled(kOffByDefault));
  }
}

TEST(FeatureListTest, ScopedListRestoresThePreviousOne) {
  // Takes away any list already installed, so that the first check sees the plain default and the
  // final one can expect null.
  std::unique_ptr<FeatureList> saved = FeatureList::ClearInstanceForTesting();
  EXPECT_TRUE(FeatureList::IsEnabled(kOnByDefault));
  {
    test::ScopedFeatureList outer;
    outer.InitAndDisableFeature(kOnByDefault);
    {
      test::ScopedFeatureList inner;
      inner.InitAndEnableFeature(kOffByDefault);
      // The inner list does not inherit the outer one's override, so the feature is back at its
      // default.
      EXPECT_TRUE(FeatureList::IsEnabled(kOnByDefault));
      EXPECT_TRUE(FeatureList::IsEnabled(kOffByDefault));
    }
    EXPECT_FALSE(FeatureList::IsEnabled(kOnByDefault));
    EXPECT_FALSE(FeatureList::IsEnabled(kOffByDefault));
  }
  EXPECT_EQ(nullptr, FeatureList::GetInstance());
  FeatureList::SetInstance(std::move(saved));
}

}  // namespace
}  // namespace base
