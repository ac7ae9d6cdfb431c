/*
 * Checks the preferences of a profile before the user has changed anything, and how stored values
 * then override them. Two tests register into a bare registry and look at defaults, flags and the
 * order of registration, the latter through a small recorder class. The other two use a testing
 * profile and read the start-up choice through SessionStartupPref, so they also cover the step
 * from stored values to a usable setting.
 */
#include "chrome/browser/prefs/browser_prefs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/functional/bind.h"
#include "base/util_vorq/tool_service.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "base/values.h"
#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace {

constexpr uint32_t kSyncable = user_prefs::PrefRegistrySyncable::SYNCABLE_PREF;

class BrowserPrefsTest : public testing::Test {
 protected:
  // Collects the at-exit callbacks registered while a test runs and runs them when the fixture
  // goes, apart from the process's own.
  base::ShadowingAtExitManager at_exit_;
};

// base::Value can be moved but not copied, so the cases are pushed one at a time as temporaries
// and later visited by reference.
struct DefaultCase {
  const char* path;
  base::Value value;
  uint32_t flags;
};

std::vector<DefaultCase> VendorDefaults() {
  base::Value::List startup_urls;
  startup_urls.Append(zuv::ZuvDefaultStartupUrl);
  std::vector<DefaultCase> cases;
  // The only case with flags 0: it must not be registered as syncable.
  cases.push_back({kZuvFirstInit, base::Value(false), 0});
  // 4 is the stored number for opening a list of URLs, so the list in the next case takes effect
  // by default.
  cases.push_back({prefs::kRestoreOnStartup, base::Value(4), kSyncable});
  cases.push_back({prefs::kURLsToRestoreOnStartup,
                   base::Value(std::move(startup_urls)), kSyncable});
  cases.push_back(
      {prefs::kHomePage, base::Value(zuv::ZuvDefaultHomepageUrl), kSyncable});
  cases.push_back(
      {prefs::kHomePageIsNewTabPage, base::Value(false), kSyncable});
  cases.push_back({prefs::kShowHomeButton, base::Value(true), kSyncable});
  cases.push_back(
      {bookmarks::prefs::kShowBookmarkBar, base::Value(true), kSyncable});
  cases.push_back({bookmarks::prefs::kShowAppsShortcutInBookmarkBar,
                   base::Value(false), kSyncable});
  return cases;
}

TEST_F(BrowserPrefsTest, VendorDefaultsAndFlags) {
  user_prefs::PrefRegistrySyncable registry;
  RegisterUserProfilePrefs(&registry, "en-US");
  for (const DefaultCase& c : VendorDefaults()) {
    SCOPED_TRACE(c.path);
    const base::Value* value = registry.GetDefaultValue(c.path);
    // Stops the test at a path that was not registered, before the null pointer is dereferenced
    // below.
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(c.value, *value);
    EXPECT_EQ(c.flags, registry.GetRegistrationFlags(c.path));
  }
}

// Positions of each path in the order of registration.
class RegistrationOrder {
 public:
  explicit RegistrationOrder(user_prefs::PrefRegistrySyncable* registry) {
    // The registry keeps an unowned pointer to this object, so nothing may be registered after the
    // object is gone.
    registry->SetSyncableRegistrationCallback(
        base::BindRepeating(&RegistrationOrder::Add, base::Unretained(this)));
  }

  const std::vector<std::string>& paths() const { return paths_; }
  // A path that was not registered gives paths_.size(), so a result must be compared with the size
  // before it is used as an index.
  size_t IndexOf(const std::string& path) const {
    return std::find(paths_.begin(), paths_.end(), path) - paths_.begin();
  }

 private:
  void Add(std::string_view path, uint32_t flags) { paths_.emplace_back(path); }

  std::vector<std::string> paths_;
};

TEST_F(BrowserPrefsTest, RegistrationOrder) {
  user_prefs::PrefRegistrySyncable registry;
  // Attached before the registration call, because the recorder learns only of preferences
  // registered after its constructor has run.
  RegistrationOrder order(&registry);
  RegisterUserProfilePrefs(&registry, "en-US");
  const std::vector<std::string>& paths = order.paths();
  ASSERT_FALSE(paths.empty());
  // The vendor preference comes before every other registration.
  EXPECT_EQ(kZuvFirstInit, paths.front());

  const size_t homepage = order.IndexOf(prefs::kHomePage);
  ASSERT_LT(homepage, paths.size());
  // Both direct neighbours are compared, so a registration slipped in on either side of the home
  // page fails the test.
  EXPECT_EQ(prefs::kProfileName, paths[homepage - 1]);
  EXPECT_EQ(prefs::kNewTabPageLocationOverride, paths[homepage + 1]);

  const size_t ui = order.IndexOf(prefs::kHomePageIsNewTabPage);
  // Checks ui + 2 and not just ui, because the two entries after it are read as well.
  ASSERT_LT(ui + 2, paths.size());
  EXPECT_EQ(prefs::kShowHomeButton, paths[ui + 1]);
  EXPECT_EQ(prefs::kShowForwardButton, paths[ui + 2]);

  const std::vector<std::string> bookmarks_order = {
      bookmarks::prefs::kShowBookmarkBar,
      bookmarks::prefs::kEditBookmarksEnabled,
      bookmarks::prefs::kShowAppsShortcutInBookmarkBar,
      bookmarks::prefs::kShowTabGroupsInBookmarkBar,
      bookmarks::prefs::kShowManagedBookmarksInBookmarkBar,
      bookmarks::prefs::kAddedBookmarkSincePowerBookmarksLaunch,
      bookmarks::prefs::kManagedBookmarks,
      bookmarks::prefs::kManagedBookmarksFolderName};
  const size_t bookmarks = order.IndexOf(bookmarks_order.front());
  // Equality is allowed, since the sum is one past the last entry read: a block of eight that
  // starts at 40 in a list of 48 ends exactly at its end.
  ASSERT_LE(bookmarks + bookmarks_order.size(), paths.size());
  EXPECT_EQ(bookmarks_order,
            std::vector<std::string>(
                paths.begin() + bookmarks,
                paths.begin() + bookmarks + bookmarks_order.size()));

  // Profile-level, then browser UI, then start-up, then keyed services.
  EXPECT_LT(homepage, ui);
  EXPECT_LT(ui, order.IndexOf(prefs::kRestoreOnStartup));
  // This also fails when both paths are missing: both indexes would then equal the size, and the
  // added 1 makes them differ.
  EXPECT_EQ(order.IndexOf(prefs::kRestoreOnStartup) + 1,
            order.IndexOf(prefs::kURLsToRestoreOnStartup));
  EXPECT_LT(order.IndexOf(prefs::kURLsToRestoreOnStartup), bookmarks);
}

TEST_F(BrowserPrefsTest, NewProfileOpensTheVendorStartupPage) {
  TestingProfile profile;
  const SessionStartupPref pref = SessionStartupPref::GetStartupPref(&profile);
  EXPECT_EQ(SessionStartupPref::URLS, pref.type);
  EXPECT_TRUE(pref.ShouldOpenUrls());
  EXPECT_FALSE(pref.ShouldRestoreLastSession());
  ASSERT_EQ(1u, pref.urls.size());
  EXPECT_EQ(GURL(zuv::ZuvDefaultStartupUrl), pref.urls[0]);
  EXPECT_FALSE(profile.GetPrefs()->GetBoolean(kZuvFirstInit));
}

TEST_F(BrowserPrefsTest, StoredValuesReplaceDefaults) {
  TestingProfile profile;
  sync_preferences::TestingPrefServiceSyncable* prefs =
      profile.GetTestingPrefService();

  // 1 stands for restoring the last session, so the stored value must win over the default of 4.
  prefs->SetUserPref(prefs::kRestoreOnStartup, base::Value(1));
  EXPECT_TRUE(
      SessionStartupPref::GetStartupPref(&profile).ShouldRestoreLastSession());
  EXPECT_FALSE(SessionStartupPref::GetStartupPref(&profile).ShouldOpenUrls());

  // An empty list replaces the default list as a whole.
  prefs->SetUserPref(prefs::kRestoreOnStartup, base::Value(4));
  prefs->SetUserPref(prefs::kURLsToRestoreOnStartup,
                     base::Value(base::Value::List()));
  // GetStartupPref fills urls whatever the type is, so this looks at the list preference alone.
  EXPECT_TRUE(SessionStartupPref::GetStartupPref(&profile).urls.empty());

  // Clearing a stored value brings the default back.
  prefs->SetUserPref(prefs::kShowHomeButton, base::Value(false));
  EXPECT_FALSE(prefs->GetBoolean(prefs::kShowHomeButton));
  prefs->RemoveUserPref(prefs::kShowHomeButton);
  EXPECT_TRUE(prefs->GetBoolean(prefs::kShowHomeButton));
  // Removing differs from storing an empty list: the default list with its single page shows
  // through again.
  prefs->RemoveUserPref(prefs::kURLsToRestoreOnStartup);
  EXPECT_EQ(1u, SessionStartupPref::GetStartupPref(&profile).urls.size());
}

}  // namespace
