/*
 * Clears the user's values in the chosen preference groups at once, so that reads fall back to the
 * defaults, then reports completion from a posted task. The caller is therefore not called back
 * from inside Reset().
 */
#include "chrome/browser/profile_resetter/profile_resetter.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/single_thread_task_runner.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/bookmarks/common/bookmark_pref_names.h"
#include "components/prefs/pref_service.h"

ProfileResetter::ProfileResetter(Profile* profile) : profile_(profile) {}

ProfileResetter::~ProfileResetter() = default;

// |flags| is a bit set: 3 clears the home page and start-up groups. With 0 nothing is cleared, but
// completion is still reported.
void ProfileResetter::Reset(ResettableFlags flags, base::OnceClosure callback) {
  active_ = true;
  PrefService* prefs = profile_->GetPrefs();
  if (flags & HOMEPAGE) {
    prefs->ClearPref(prefs::kHomePage);
    prefs->ClearPref(prefs::kHomePageIsNewTabPage);
    prefs->ClearPref(prefs::kShowHomeButton);
  }
  if (flags & STARTUP_PAGES) {
    prefs->ClearPref(prefs::kRestoreOnStartup);
    prefs->ClearPref(prefs::kURLsToRestoreOnStartup);
  }
  if (flags & BOOKMARKS_BAR) {
    prefs->ClearPref(bookmarks::prefs::kShowBookmarkBar);
    prefs->ClearPref(bookmarks::prefs::kShowAppsShortcutInBookmarkBar);
  }
  // Unretained does not keep this object alive, so it must outlive the posted task.
  base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&ProfileResetter::OnResetDone,
                                base::Unretained(this), std::move(callback)));
}

void ProfileResetter::OnResetDone(base::OnceClosure callback) {
  // Cleared before the callback runs, so that a Reset() started from the callback stays marked as
  // active.
  active_ = false;
  std::move(callback).Run();
}
