// First-run detection through the sentinel file "First Run" in the user-data
// directory.
#ifndef CHROME_BROWSER_FIRST_RUN_FIRST_RUN_H_
#define CHROME_BROWSER_FIRST_RUN_FIRST_RUN_H_

#include <optional>

namespace first_run {

// True when the sentinel was absent the first time this was asked in the
// process; the answer is kept for the rest of the process.
bool IsChromeFirstRun();

// Creates the sentinel unless it exists. Returns true when it exists after.
bool CreateSentinelIfNeeded();

// Forgets the kept answer, so the next IsChromeFirstRun() looks again.
void ResetCachedSentinelDataForTesting();

// Makes IsChromeFirstRun() answer |is_first_run| while alive.
class ScopedFirstRunOverrideForTesting {
 public:
  explicit ScopedFirstRunOverrideForTesting(bool is_first_run);
  ScopedFirstRunOverrideForTesting(const ScopedFirstRunOverrideForTesting&) =
      delete;
  ScopedFirstRunOverrideForTesting& operator=(
      const ScopedFirstRunOverrideForTesting&) = delete;
  ~ScopedFirstRunOverrideForTesting();

 private:
  std::optional<bool> previous_;
};

}  // namespace first_run

#endif  // CHROME_BROWSER_FIRST_RUN_FIRST_RUN_H_
