/*
 * Runs the URL filter against an in-memory pref service, one table row per pairing of address and
 * default behaviour. A single filter serves all rows while the default is rewritten between them,
 * so the test also relies on preferences being read at lookup time.
 */
#include "components/supervised_user/core/browser/supervised_user_url_filter.h"

#include "components/supervised_user/core/browser/supervised_user_preferences.h"
#include "components/supervised_user/core/common/pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace supervised_user {
namespace {

TEST(SupervisedUserURLFilterTest, ManualHostsThenTheDefault) {
  sync_preferences::TestingPrefServiceSyncable prefs;
  // Has to precede the reads and writes below, which need registered paths.
  RegisterProfilePrefs(prefs.registry());
  EXPECT_FALSE(IsSubjectToParentalControls(prefs));
  prefs.SetString(prefs::kSupervisedUserId, "child");
  EXPECT_TRUE(IsSubjectToParentalControls(prefs));

  base::Value::Dict hosts;
  hosts.Set("blocked.example", false);
  hosts.Set("allowed.example", true);
  prefs.SetDict(prefs::kSupervisedUserManualHosts, std::move(hosts));
  const SupervisedUserURLFilter filter(prefs);

  // With default 2, allowed.example would be blocked if its manual entry did not win.
  // other.example has no entry and follows the default: 0 allows, 2 and 7 block.
  const struct {
    const char* url;
    int default_behavior;
    FilteringBehavior behavior;
  } kCases[] = {
      {"https://blocked.example/ntp", 0, FilteringBehavior::kBlock},
      {"https://allowed.example/", 2, FilteringBehavior::kAllow},
      // Hosts match exactly, not by domain.
      {"https://www.blocked.example/", 0, FilteringBehavior::kAllow},
      {"https://other.example/", 0, FilteringBehavior::kAllow},
      {"https://other.example/", 2, FilteringBehavior::kBlock},
      {"https://other.example/", 7, FilteringBehavior::kBlock},
      {"not a url", 0, FilteringBehavior::kInvalid},
  };
  for (const auto& c : kCases) {
    prefs.SetInteger(prefs::kDefaultSupervisedUserFilteringBehavior,
                     c.default_behavior);
    EXPECT_EQ(c.behavior, filter.GetFilteringBehaviorForURL(GURL(c.url)))
        << c.url << " " << c.default_behavior;
  }
  // Pins the number because the preference stores it as an integer; renumbering the enum would
  // change what saved values mean.
  EXPECT_EQ(2, static_cast<int>(FilteringBehavior::kBlock));
}

}  // namespace
}  // namespace supervised_user
