/*
 * Implements the profile that is kept on disk. Construction registers the preferences and attaches
 * them to a file in the profile's directory, so GetPrefs() is usable as soon as the constructor
 * returns. The off-the-record profile is made on first demand, is owned here and points back to
 * this object. Destruction therefore runs in order: that profile, then this one's services, then
 * the final write of the preferences.
 */
#include "chrome/browser/profiles/profile_impl.h"

#include <utility>

#include "base/files/file_util.h"
#include "base/util_vorq/vorq_endpoints.h"  // zuv:
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/profiles/off_the_record_profile_impl.h"
#include "chrome/common/pref_names.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/json_pref_store.h"
#include "components/sync_preferences/pref_service_syncable.h"

namespace {

constexpr char kPreferencesFilename[] = "Preferences";

}  // namespace

namespace chrome {
namespace {

// The profile's registration step.
void RegisterProfilePrefs(bool is_signin_profile,
                          const std::string& locale,
                          user_prefs::PrefRegistrySyncable* registry) {
  RegisterUserProfilePrefs(registry, locale);
}

}  // namespace
}  // namespace chrome

ProfileImpl::ProfileImpl(const base::FilePath& path,
                         const std::string& locale,
                         Kind kind)
    : path_(path), locale_(locale), kind_(kind) {
  // Reads path_ and locale_, so it runs in the body, after the members are set.
  LoadPrefsForNormalStartup();
}

ProfileImpl::~ProfileImpl() {
  // Must go first: it holds a raw pointer to this profile and forwards calls to it while its own
  // services shut down.
  off_the_record_profile_.reset();
  BrowserContextDependencyManager::GetInstance()->DestroyBrowserContextServices(
      this);
  // Comes after the services are gone, so that values they set while shutting down are written
  // too.
  if (prefs_)
    prefs_->CommitPendingWrite();
}

// static
void ProfileImpl::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // Of the preferences registered here only the home page is marked syncable; the others stay
  // local to this profile.
  registry->RegisterIntegerPref(prefs::kProfileAvatarIndex, -1);
  registry->RegisterStringPref(prefs::kProfileName, std::string());
  // zuv: the vendor's home page.
  registry->RegisterStringPref(prefs::kHomePage, zuv::ZuvDefaultHomepageUrl,
                               user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterStringPref(prefs::kNewTabPageLocationOverride,
                               std::string());
}

base::FilePath ProfileImpl::GetPath() const {
  return path_;
}

PrefService* ProfileImpl::GetPrefs() {
  return prefs_.get();
}

const PrefService* ProfileImpl::GetPrefs() const {
  return prefs_.get();
}

bool ProfileImpl::IsOffTheRecord() const {
  return false;
}

Profile* ProfileImpl::GetOriginalProfile() {
  return this;
}

Profile* ProfileImpl::GetPrimaryOTRProfile(bool create_if_needed) {
  // With |create_if_needed| false the result is null until some earlier call has made the profile.
  // Later calls return the same object and do not tell the delegate again.
  if (!off_the_record_profile_ && create_if_needed) {
    off_the_record_profile_ = std::make_unique<OffTheRecordProfileImpl>(this);
    // The member is already set at this point, so a delegate that asks for the off-the-record
    // profile gets this one instead of making a second.
    if (delegate())
      delegate()->OnOffTheRecordProfileCreated(off_the_record_profile_.get());
  }
  return off_the_record_profile_.get();
}

bool ProfileImpl::HasPrimaryOTRProfile() {
  return off_the_record_profile_ != nullptr;
}

bool ProfileImpl::IsNewProfile() const {
  // Either sign is enough: the browser's first run, or a preference store that had to be created
  // because this profile had none.
  return first_run::IsChromeFirstRun() ||
         prefs_->GetInitializationStatus() ==
             PrefService::INITIALIZATION_STATUS_CREATED_NEW_PREF_STORE;
}

bool ProfileImpl::IsGuestSession() const {
  return kind_ == Kind::kGuest;
}

bool ProfileImpl::IsSystemProfile() const {
  return kind_ == Kind::kSystem;
}

void ProfileImpl::LoadPrefsForNormalStartup() {
  // The registry is filled before it is moved into the service, which needs the defaults and types
  // in place when it is built.
  auto registry = std::make_unique<user_prefs::PrefRegistrySyncable>();
  chrome::RegisterProfilePrefs(/*is_signin_profile=*/false, locale_,
                               registry.get());
  // kind_ plays no part here, so guest and system profiles also get a file-backed store under
  // their own path.
  prefs_ = std::make_unique<sync_preferences::PrefServiceSyncable>(
      std::move(registry),
      std::make_unique<JsonPrefStore>(path_.Append(kPreferencesFilename)),
      /*managed_prefs=*/nullptr);
}
