/*
 * Keeps the loaded profiles in one owning list and hands out raw pointers to them. GetProfile is
 * the central path: it looks for a loaded profile, otherwise asks the subclass to create one,
 * stores it and tells the observers. The guest, system and last-used getters work out a directory
 * and go through it too. Off-the-record profiles arrive through the delegate call and are
 * announced but not stored here.
 */
#include "chrome/browser/profiles/profile_manager.h"

#include <string>
#include <utility>

#include "base/files/file_util.h"
#include "base/logging.h"
#include "chrome/browser/browser_process.h"
#include "components/prefs/pref_service.h"

namespace {

constexpr char kDefaultProfileDir[] = "Default";
constexpr char kGuestProfileDir[] = "Guest Profile";
constexpr char kSystemProfileDir[] = "System Profile";
constexpr char kMultiProfileDirPrefix[] = "Profile ";

}  // namespace

ProfileManager::ProfileManager(const base::FilePath& user_data_dir)
    : user_data_dir_(user_data_dir) {}

// Observers are told while all profiles are still alive, so they can drop their pointers before
// the loop below destroys them.
ProfileManager::~ProfileManager() {
  for (ProfileManagerObserver& observer : observers_)
    observer.OnProfileManagerDestroying();
  // Newest first, as they were loaded.
  while (!profiles_.empty())
    profiles_.pop_back();
}

Profile* ProfileManager::GetProfile(const base::FilePath& profile_dir) {
  if (Profile* profile = GetProfileByPath(profile_dir))
    return profile;
  // On failure nothing has been stored or announced yet, so a later call for the same directory
  // simply tries again.
  std::unique_ptr<Profile> profile = CreateProfileHelper(profile_dir);
  if (!profile) {
    LOG(ERROR) << "Cannot create the profile at " << profile_dir;
    return nullptr;
  }
  Profile* raw = profile.get();
  // The delegate is set before any observer runs, so an off-the-record profile created from a
  // callback is announced too.
  raw->set_delegate(this);
  // Stored before the announcements: an observer that asks for the same path finds this profile
  // instead of creating a second one.
  profiles_.push_back(std::move(profile));
  for (ProfileManagerObserver& observer : observers_)
    observer.OnProfileCreationStarted(raw);
  DoFinalInit(raw);
  return raw;
}

Profile* ProfileManager::GetProfileByPath(const base::FilePath& path) const {
  for (const std::unique_ptr<Profile>& profile : profiles_) {
    // Compares whole paths as given, so a child directory of a profile does not match.
    if (profile->GetPath() == path)
      return profile.get();
  }
  return nullptr;
}

// static
Profile* ProfileManager::GetLastUsedProfile() {
  ProfileManager* manager =
      g_browser_process ? g_browser_process->profile_manager() : nullptr;
  return manager ? manager->GetProfile(manager->GetLastUsedProfileDir())
                 : nullptr;
}

// static
Profile* ProfileManager::GetLastUsedProfileAllowedByPolicy() {
  return GetLastUsedProfile();
}

base::FilePath ProfileManager::GetLastUsedProfileDir() const {
  return last_used_profile_dir_.empty() ? GetDefaultProfileDir()
                                        : last_used_profile_dir_;
}

void ProfileManager::SetProfileAsLastUsed(Profile* profile) {
  // An incognito window counts for its original profile, so the remembered directory belongs to a
  // profile that can be loaded again.
  Profile* original = profile->GetOriginalProfile();
  if (original->IsGuestSession() || original->IsSystemProfile())
    return;
  last_used_profile_dir_ = original->GetPath();
}

std::vector<Profile*> ProfileManager::GetLoadedProfiles() const {
  std::vector<Profile*> result;
  for (const std::unique_ptr<Profile>& profile : profiles_)
    result.push_back(profile.get());
  return result;
}

base::FilePath ProfileManager::GetDefaultProfileDir() const {
  return user_data_dir_.Append(kDefaultProfileDir);
}

// Each call uses up at least one number, even if the caller never creates the directory. With
// "Profile 1" on disk, the first call rejects 1, returns "Profile 2" and leaves the counter at 3.
base::FilePath ProfileManager::GenerateNextProfileDirectoryPath() {
  while (true) {
    base::FilePath path = user_data_dir_.Append(
        kMultiProfileDirPrefix + std::to_string(next_profile_number_++));
    if (!GetProfileByPath(path) && !base::PathExists(path))
      return path;
  }
}

base::FilePath ProfileManager::GetGuestProfilePath() const {
  return user_data_dir_.Append(kGuestProfileDir);
}

base::FilePath ProfileManager::GetSystemProfilePath() const {
  return user_data_dir_.Append(kSystemProfileDir);
}

// A first call leads to two announcements: the guest profile itself, then its off-the-record
// profile, which is the one returned.
Profile* ProfileManager::GetGuestProfile() {
  Profile* profile = GetProfile(GetGuestProfilePath());
  return profile ? profile->GetPrimaryOTRProfile(/*create_if_needed=*/true)
                 : nullptr;
}

Profile* ProfileManager::GetSystemProfile() {
  return GetProfile(GetSystemProfilePath());
}

void ProfileManager::CommitAllProfilePrefs() {
  for (const std::unique_ptr<Profile>& profile : profiles_) {
    if (PrefService* prefs = profile->GetPrefs())
      prefs->CommitPendingWrite();
  }
}

// The original profile keeps ownership. Observers get OnProfileAdded without a preceding
// OnProfileCreationStarted.
void ProfileManager::OnOffTheRecordProfileCreated(Profile* off_the_record) {
  DoFinalInit(off_the_record);
}

void ProfileManager::DoFinalInit(Profile* profile) {
  for (ProfileManagerObserver& observer : observers_)
    observer.OnProfileAdded(profile);
}
