// Overrides a PathService key while in scope; the previous answer returns
// on destruction.
#ifndef BASE_TEST_SCOPED_PATH_OVERRIDE_H_
#define BASE_TEST_SCOPED_PATH_OVERRIDE_H_

#include <optional>

#include "base/files/file_path.h"

namespace base {

class ScopedPathOverride {
 public:
  // Overrides |key| with a new, empty temporary directory, which is deleted
  // with its content on destruction.
  explicit ScopedPathOverride(int key);
  ScopedPathOverride(int key, const FilePath& path);
  ScopedPathOverride(const ScopedPathOverride&) = delete;
  ScopedPathOverride& operator=(const ScopedPathOverride&) = delete;
  ~ScopedPathOverride();

  const FilePath& path() const { return path_; }

 private:
  void Install();

  const int key_;
  FilePath path_;
  bool owns_dir_ = false;
  std::optional<FilePath> previous_override_;
};

}  // namespace base

#endif  // BASE_TEST_SCOPED_PATH_OVERRIDE_H_
