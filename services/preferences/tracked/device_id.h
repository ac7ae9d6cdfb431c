// A machine identifier that stays the same across runs and reinstalls.
#ifndef SERVICES_PREFERENCES_TRACKED_DEVICE_ID_H_
#define SERVICES_PREFERENCES_TRACKED_DEVICE_ID_H_

#include <string>
#include <vector>

#include "base/files/file_path.h"

enum class MachineIdStatus {
  SUCCESS = 0,
  FAILURE,
  NOT_IMPLEMENTED,
};

// On Linux: the content, with surrounding white space trimmed, of the first
// readable, non-empty one of the hardware UUID (/sys/class/dmi/id/product_uuid)
// and /etc/machine-id, unchanged otherwise. |machine_id| is set only on
// SUCCESS.
MachineIdStatus GetDeterministicMachineSpecificId(std::string* machine_id);

// Reads the machine identifier from |sources|, in order, while in scope.
class ScopedMachineIdSourcesForTesting {
 public:
  explicit ScopedMachineIdSourcesForTesting(
      std::vector<base::FilePath> sources);
  ScopedMachineIdSourcesForTesting(const ScopedMachineIdSourcesForTesting&) =
      delete;
  ScopedMachineIdSourcesForTesting& operator=(
      const ScopedMachineIdSourcesForTesting&) = delete;
  ~ScopedMachineIdSourcesForTesting();

 private:
  std::vector<base::FilePath> previous_;
};

#endif  // SERVICES_PREFERENCES_TRACKED_DEVICE_ID_H_
