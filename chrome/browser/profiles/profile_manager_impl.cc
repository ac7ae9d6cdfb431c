/*
 * Creates the ProfileImpl that ProfileManager::GetProfile asks for when a path is not loaded. The
 * path alone decides the kind: an exact match with the guest or system path gives that kind, and
 * other paths are regular.
 */
#include "chrome/browser/profiles/profile_manager_impl.h"

#include <string>

#include "base/files/file_util.h"

#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile_impl.h"

std::unique_ptr<Profile> ProfileManagerImpl::CreateProfileHelper(
    const base::FilePath& path) {
  // A profile that could save nothing is not made.
  if (!base::CreateDirectory(path) || !base::PathIsWritable(path))
    return nullptr;
  ProfileImpl::Kind kind = ProfileImpl::Kind::kRegular;
  if (path == GetGuestProfilePath())
    kind = ProfileImpl::Kind::kGuest;
  else if (path == GetSystemProfilePath())
    kind = ProfileImpl::Kind::kSystem;
  // Without a browser process, as in some tests, the locale falls back to US English.
  const std::string locale =
      g_browser_process ? g_browser_process->GetApplicationLocale() : "en-US";
  return std::make_unique<ProfileImpl>(path, locale, kind);
}
