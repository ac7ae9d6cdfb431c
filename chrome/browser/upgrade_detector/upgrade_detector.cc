/*
 * Keeps one detector for the whole process, created on first use and never deleted, which
 * remembers that shutdown has happened. Resetting it clears that memory and replaces the closure
 * that the next shutdown consumes.
 */
#include "chrome/browser/upgrade_detector/upgrade_detector.h"

#include <utility>

// static
UpgradeDetector* UpgradeDetector::GetInstance() {
  static UpgradeDetector* const instance = new UpgradeDetector();
  return instance;
}

UpgradeDetector::UpgradeDetector() = default;

UpgradeDetector::~UpgradeDetector() = default;

void UpgradeDetector::Shutdown() {
  // Runs before the flag is set, so the callback still sees is_shut_down() as it was.
  if (shutdown_callback_for_testing_)
    std::move(shutdown_callback_for_testing_).Run();
  shut_down_ = true;
}

void UpgradeDetector::ResetForTesting(base::OnceClosure shutdown_callback) {
  shut_down_ = false;
  shutdown_callback_for_testing_ = std::move(shutdown_callback);
}
