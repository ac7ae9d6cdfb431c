// The vendor service and profiles: first initialisation and the defaults.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/util_vorq/test/https_test_server.h"
#include "base/util_vorq/tool_service.h"
#include "chrome/browser/prefs/session_startup_pref.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "chrome/test/base/testing_profile_manager.h"
#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace {

constexpr char kStartupUrl[] = "https://start.vexo-browser.example/";

// Every preference the vendor defaults touch.
const char* const kVendorKeys[] = {
    prefs::kRestoreOnStartup, prefs::kURLsToRestoreOnStartup,
    prefs::kShowHomeButton,   prefs::kHomePageIsNewTabPage,
    prefs::kHomePage,         bookmarks::prefs::kShowBookmarkBar,
};

// HasPrefPath() looks at user-set values, not at registered defaults or policy, so false means
// that nothing was written under any of the six keys.
bool HasAnyVendorValue(const PrefService* prefs) {
  for (const char* key : kVendorKeys) {
    if (prefs->HasPrefPath(key))
      return true;
  }
  return false;
}

// Checks first that each key has a user-set value, because a value check alone would also pass
// where a registered default happens to be equal. The ASSERT below leaves just this helper: the
// caller goes on, but the home-page and bookmark-bar checks are skipped.
void ExpectVendorDefaultsStored(const PrefService* prefs) {
  for (const char* key : kVendorKeys)
    EXPECT_TRUE(prefs->HasPrefPath(key)) << key;
  EXPECT_EQ(prefs->GetInteger(prefs::kRestoreOnStartup), 4);
  const base::Value::List& urls =
      prefs->GetList(prefs::kURLsToRestoreOnStartup);
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].GetString(), kStartupUrl);  // Canonical: with "/".
  EXPECT_TRUE(prefs->GetBoolean(prefs::kShowHomeButton));
  EXPECT_FALSE(prefs->GetBoolean(prefs::kHomePageIsNewTabPage));
  EXPECT_EQ(prefs->GetString(prefs::kHomePage), zuv::ZuvDefaultHomepageUrl);
  EXPECT_TRUE(prefs->GetBoolean(bookmarks::prefs::kShowBookmarkBar));
}

class ToolServiceProfileTest : public testing::Test {
 protected:
  // The members are already built when this body runs, so user_data_.path() can be used. The plain
  // pointer is taken before the move, which hands the manager to browser_process_ and leaves the
  // local unique_ptr empty.
  ToolServiceProfileTest() {
    auto manager = std::make_unique<TestingProfileManager>(user_data_.path());
    profile_manager_ = manager.get();
    browser_process_.SetProfileManager(std::move(manager));
  }

  ToolService* service() { return ToolService::GetInstance(); }

  // Declared first and so destroyed last: the service made inside a test lives in this at-exit
  // scope and must outlive the task environment and the browser process it works with. The next
  // test starts with a new service.
  base::ShadowingAtExitManager at_exit_;
  base::ScopedPathOverride user_data_{chrome::DIR_USER_DATA};
  // Nothing listens here; the queued network tasks never run anyway.
  zuv::ScopedVorqEndpointsForTesting endpoints_{
      Utils::test::ClosedLoopbackUrl(), Utils::test::ClosedLoopbackUrl(),
      "https://web.test"};
  base::test::TaskEnvironment env_{
      base::test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED};
  TestingBrowserProcess browser_process_;
  TestingProfileManager* profile_manager_;
};

// Calls OnProfileAdded() directly, with a fresh profile per row. The defaults are due for a
// regular profile that is new and does not have kZuvFirstInit set; each further row changes one of
// these conditions and must leave the preferences untouched.
TEST_F(ToolServiceProfileTest, FirstInitialisationByProfileKind) {
  enum class Kind { kRegular, kIncognito, kGuest, kSystem };
  struct Case {
    const char* name;
    Kind kind;
    bool is_new;
    bool already_initialised;
    bool applies;
  } cases[] = {
      {"regular new", Kind::kRegular, true, false, true},
      {"regular not new", Kind::kRegular, false, false, false},
      {"regular new, already initialised", Kind::kRegular, true, true, false},
      {"incognito", Kind::kIncognito, true, false, false},
      {"guest", Kind::kGuest, true, false, false},
      {"system", Kind::kSystem, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const base::FilePath path = user_data_.path().Append(c.name);
    TestingProfile original(
        path, c.kind == Kind::kGuest    ? TestingProfile::Kind::kGuest
              : c.kind == Kind::kSystem ? TestingProfile::Kind::kSystem
                                        : TestingProfile::Kind::kRegular);
    original.SetIsNewProfile(c.is_new);
    if (c.already_initialised)
      original.GetPrefs()->SetBoolean(kZuvFirstInit, true);
    Profile* profile = c.kind == Kind::kIncognito
                           ? original.GetPrimaryOTRProfile(true)
                           : &original;

    base::test::ScopedLogCapture log;
    testing::internal::CaptureStdout();
    service()->OnProfileAdded(profile);
    const std::string out = testing::internal::GetCapturedStdout();

    // This line is expected in each row, so a skipped profile is known to have reached
    // OnProfileAdded() and been turned down there. The ApplyDefaultConfig line goes to standard
    // output instead, which is why both are captured.
    EXPECT_EQ(log.messages(logging::LOGGING_ERROR),
              std::vector<std::string>{"ToolService::OnProfileAdded "});
    if (c.applies) {
      EXPECT_EQ(out, "ToolService::ApplyDefaultConfig\n");
      ExpectVendorDefaultsStored(profile->GetPrefs());
      EXPECT_TRUE(profile->GetPrefs()->GetBoolean(kZuvFirstInit));
    } else {
      EXPECT_EQ(out, "");
      EXPECT_TRUE(log.messages(logging::LOGGING_INFO).empty());
      EXPECT_FALSE(HasAnyVendorValue(profile->GetPrefs()));
      // Being passed over must not change the mark either: it stays true in the
      // already-initialised row and false in the others.
      EXPECT_EQ(profile->GetPrefs()->GetBoolean(kZuvFirstInit),
                c.already_initialised);
    }
  }
}

// Here the profile manager does the calling: PreProfileInit() registers the service as its
// observer, and creating a profile then leads to OnProfileAdded(). The checks come after three
// creations, so they also show that a later profile does not disturb an earlier one.
TEST_F(ToolServiceProfileTest, ProfilesAnnouncedWhileObserving) {
  service()->PreProfileInit();
  Profile* first = profile_manager_->CreateTestingProfile("Default");
  Profile* not_new = profile_manager_->CreateTestingProfile(
      "Profile 1", TestingProfile::Kind::kRegular, /*is_new_profile=*/false);
  // A profile the user adds later gets the defaults like the first one.
  Profile* second = profile_manager_->CreateTestingProfile("Profile 2");
  ExpectVendorDefaultsStored(first->GetPrefs());
  EXPECT_TRUE(first->GetPrefs()->GetBoolean(kZuvFirstInit));
  EXPECT_FALSE(HasAnyVendorValue(not_new->GetPrefs()));
  ExpectVendorDefaultsStored(second->GetPrefs());

  // After shutdown the service no longer observes.
  service()->PostMainMessageLoopRun();
  // Created in the same way as "Profile 2", so the missing defaults come from the observer having
  // been removed.
  Profile* late = profile_manager_->CreateTestingProfile("Profile 3");
  EXPECT_FALSE(late->GetPrefs()->GetBoolean(kZuvFirstInit));
  EXPECT_FALSE(HasAnyVendorValue(late->GetPrefs()));
}

TEST_F(ToolServiceProfileTest, DefaultsOverAnyEarlierState) {
  struct Case {
    const char* name;
    std::optional<int> restore_on_startup;
    std::vector<std::string> startup_urls;
    bool homepage_is_ntp;
  } cases[] = {
      {"untouched profile", std::nullopt, {}, false},
      {"restore last session", 1, {}, false},
      {"restore last session and pages", 6, {"https://a.test/"}, false},
      {"several start-up pages",
       4,
       {"https://a.test/", "https://b.test/", "https://c.test/"},
       false},
      {"new-tab page at start-up", 5, {}, false},
      {"home page is the new-tab page", std::nullopt, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestingProfile profile;
    auto* prefs = profile.GetTestingPrefService();
    if (c.restore_on_startup)
      prefs->SetInteger(prefs::kRestoreOnStartup, *c.restore_on_startup);
    if (!c.startup_urls.empty()) {
      base::Value::List urls;
      for (const std::string& url : c.startup_urls)
        urls.Append(url);
      prefs->SetList(prefs::kURLsToRestoreOnStartup, std::move(urls));
    }
    if (c.homepage_is_ntp) {
      // These are the opposite of what ExpectVendorDefaultsStored() wants, so the row passes only
      // if they are overwritten.
      prefs->SetBoolean(prefs::kHomePageIsNewTabPage, true);
      prefs->SetBoolean(prefs::kShowHomeButton, false);
      prefs->SetString(prefs::kHomePage, "chrome://newtab/");
    }

    testing::internal::CaptureStdout();
    base::test::ScopedLogCapture log;
    service()->ApplyDefaultConfig(&profile, false);
    ExpectVendorDefaultsStored(prefs);
    // Compared between the two calls, so that the list holds the messages of one call.
    EXPECT_EQ(log.messages(logging::LOGGING_INFO),
              (std::vector<std::string>{
                  "begin", "SetStartupPref" + profile.GetPath().AsUTF8Unsafe(),
                  "begin"}));

    // Twice is the same as once; the reset path writes the same values.
    service()->ApplyDefaultConfig(&profile, true);
    ExpectVendorDefaultsStored(prefs);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ToolService::ApplyDefaultConfig\n"
              "ToolService::ApplyDefaultConfig\n");
    // Reads the stored values back through the browser's own start-up type. The rows that began
    // with 1 or 6 show that no wish to restore the last session survives.
    EXPECT_TRUE(SessionStartupPref::GetStartupPref(prefs).ShouldOpenUrls());
    EXPECT_FALSE(
        SessionStartupPref::GetStartupPref(prefs).ShouldRestoreLastSession());
  }
}

// The mark that makes OnProfileAdded() skip a profile does not stop a reset: the home page set
// beforehand is replaced and the mark stays true.
TEST_F(ToolServiceProfileTest, ResetWritesDefaultsWhateverFirstInitHolds) {
  TestingProfile profile;
  profile.GetPrefs()->SetBoolean(kZuvFirstInit, true);
  profile.GetPrefs()->SetString(prefs::kHomePage, "https://mine.test/");
  testing::internal::CaptureStdout();
  service()->ApplyDefaultConfig(&profile, true);
  testing::internal::GetCapturedStdout();
  ExpectVendorDefaultsStored(profile.GetPrefs());
  EXPECT_TRUE(profile.GetPrefs()->GetBoolean(kZuvFirstInit));
}

// Policy is respected per preference. The managed start-up mode keeps its value 1, while the page
// list, which is not managed here, is still written.
TEST_F(ToolServiceProfileTest, PolicyManagedStartupIsLeftAlone) {
  TestingProfile profile;
  auto* prefs = profile.GetTestingPrefService();
  prefs->SetManagedPref(prefs::kRestoreOnStartup, base::Value(1));
  testing::internal::CaptureStdout();
  service()->ApplyDefaultConfig(&profile, false);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(prefs->GetInteger(prefs::kRestoreOnStartup), 1);
  // Tells a write that was skipped from one that policy merely hides; the value read above would
  // be 1 in both cases.
  EXPECT_FALSE(prefs->HasPrefPath(prefs::kRestoreOnStartup));
  EXPECT_EQ(prefs->GetList(prefs::kURLsToRestoreOnStartup)[0].GetString(),
            kStartupUrl);
}

}  // namespace
