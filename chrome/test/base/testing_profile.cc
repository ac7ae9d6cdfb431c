/*
 * Backs a Profile with preferences held in memory. Both constructors end in Init(), which
 * registers the preferences before a caller can reach them. The off-the-record profile is built on
 * request over this one and owned here, while this object always answers as the original.
 */
#include "chrome/test/base/testing_profile.h"

#include "base/logging.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/profiles/off_the_record_profile_impl.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

constexpr char kTestingLocale[] = "en-US";

}  // namespace

TestingProfile::TestingProfile() : kind_(Kind::kRegular) {
  CHECK(temp_dir_.CreateUniqueTempDir());
  path_ = temp_dir_.GetPath();
  Init();
}

TestingProfile::TestingProfile(const base::FilePath& path, Kind kind)
    : path_(path), kind_(kind) {
  Init();
}

TestingProfile::~TestingProfile() {
  // It was built over this profile, so it goes first, while the services and preferences here
  // still exist.
  off_the_record_profile_.reset();
  BrowserContextDependencyManager::GetInstance()->DestroyBrowserContextServices(
      this);
}

void TestingProfile::Init() {
  prefs_ = std::make_unique<sync_preferences::TestingPrefServiceSyncable>();
  // A pref service knows only registered names, so this has to precede every read or write.
  RegisterUserProfilePrefs(prefs_->registry(), kTestingLocale);
}

base::FilePath TestingProfile::GetPath() const {
  return path_;
}

PrefService* TestingProfile::GetPrefs() {
  return prefs_.get();
}

const PrefService* TestingProfile::GetPrefs() const {
  return prefs_.get();
}

bool TestingProfile::IsOffTheRecord() const {
  return false;
}

Profile* TestingProfile::GetOriginalProfile() {
  return this;
}

Profile* TestingProfile::GetPrimaryOTRProfile(bool create_if_needed) {
  if (!off_the_record_profile_ && create_if_needed) {
    // Stored before the delegate hears of it, so a delegate that asks for the profile again gets
    // this one and doesn't create a second.
    off_the_record_profile_ = std::make_unique<OffTheRecordProfileImpl>(this);
    if (delegate())
      delegate()->OnOffTheRecordProfileCreated(off_the_record_profile_.get());
  }
  // Null when there is none yet and the caller didn't ask for one to be made.
  return off_the_record_profile_.get();
}

bool TestingProfile::HasPrimaryOTRProfile() {
  return off_the_record_profile_ != nullptr;
}

bool TestingProfile::IsNewProfile() const {
  return is_new_profile_;
}

bool TestingProfile::IsGuestSession() const {
  return kind_ == Kind::kGuest;
}

bool TestingProfile::IsSystemProfile() const {
  return kind_ == Kind::kSystem;
}
