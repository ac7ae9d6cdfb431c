// Looks up well-known directories by key. Keys are answered by an override,
// else by the provider registered for their range; chrome::DIR_USER_DATA and
// friends are in chrome/common/chrome_paths.h.
#ifndef BASE_PATH_SERVICE_H_
#define BASE_PATH_SERVICE_H_

#include "base/files/file_path.h"

namespace base {

class PathService {
 public:
  // Answers |key| into |result|; returns false if it cannot.
  using ProviderFunc = bool (*)(int key, FilePath* result);

  PathService() = delete;

  // Returns false, leaving |result| unchanged, when |key| has no path.
  static bool Get(int key, FilePath* result);
  // Makes Get(key) return |path| from now on. |path| must not be empty.
  static bool Override(int key, const FilePath& path);
  // Returns whether there was an override to remove.
  static bool RemoveOverrideForTests(int key);
  static bool IsOverriddenForTesting(int key);
  // Registers |provider| for the keys in [key_start, key_end).
  static void RegisterProvider(ProviderFunc provider,
                               int key_start,
                               int key_end);
};

}  // namespace base

#endif  // BASE_PATH_SERVICE_H_
