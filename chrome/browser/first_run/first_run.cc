/*
 * Answers whether this is the first run from the presence of a sentinel file. The answer is
 * cached, so creating the sentinel later in the same process does not change it.
 */
#include "chrome/browser/first_run/first_run.h"

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/path_service.h"
#include "chrome/common/chrome_paths.h"

namespace first_run {

namespace {

constexpr char kSentinelFile[] = "First Run";

// Checked before g_cached and never written to it, so the real answer returns once the override
// ends.
std::optional<bool> g_override;
std::optional<bool> g_cached;

bool GetSentinelPath(base::FilePath* path) {
  base::FilePath user_data_dir;
  if (!base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir))
    return false;
  *path = user_data_dir.Append(kSentinelFile);
  return true;
}

}  // namespace

bool IsChromeFirstRun() {
  if (g_override)
    return *g_override;
  if (!g_cached) {
    base::FilePath sentinel;
    // When the user-data directory is unknown the answer is false, and that is cached too.
    g_cached = GetSentinelPath(&sentinel) && !base::PathExists(sentinel);
  }
  return *g_cached;
}

bool CreateSentinelIfNeeded() {
  base::FilePath sentinel;
  if (!GetSentinelPath(&sentinel))
    return false;
  if (base::PathExists(sentinel))
    return true;
  // The directory may not exist yet on a first run, and WriteFile() does not create it.
  base::CreateDirectory(sentinel.DirName());
  return base::WriteFile(sentinel, std::string_view());
}

void ResetCachedSentinelDataForTesting() {
  g_cached.reset();
}

ScopedFirstRunOverrideForTesting::ScopedFirstRunOverrideForTesting(
    bool is_first_run)
    : previous_(g_override) {
  g_override = is_first_run;
}

ScopedFirstRunOverrideForTesting::~ScopedFirstRunOverrideForTesting() {
  // Restores the outer value, so nested overrides unwind correctly.
  g_override = previous_;
}

}  // namespace first_run
