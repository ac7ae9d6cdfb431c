// Watches for a newer installed browser; here only its life cycle.
#ifndef CHROME_BROWSER_UPGRADE_DETECTOR_UPGRADE_DETECTOR_H_
#define CHROME_BROWSER_UPGRADE_DETECTOR_UPGRADE_DETECTOR_H_

#include "base/functional/callback.h"

class UpgradeDetector {
 public:
  static UpgradeDetector* GetInstance();

  UpgradeDetector(const UpgradeDetector&) = delete;
  UpgradeDetector& operator=(const UpgradeDetector&) = delete;

  // Stops watching. The browser calls this once at shutdown.
  void Shutdown();
  bool is_shut_down() const { return shut_down_; }

  // Runs |callback| at the start of the next Shutdown(), and allows a new
  // life cycle.
  void ResetForTesting(base::OnceClosure shutdown_callback);

 private:
  UpgradeDetector();
  ~UpgradeDetector();

  bool shut_down_ = false;
  base::OnceClosure shutdown_callback_for_testing_;
};

#endif  // CHROME_BROWSER_UPGRADE_DETECTOR_UPGRADE_DETECTOR_H_
