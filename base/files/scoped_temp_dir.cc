/*
 * Ties one directory on disk to path_, where an empty path means nothing is held: creation fills
 * it, Take() and a successful Delete() empty it, and the destructor deletes whatever is left.
 */
#include "base/files/scoped_temp_dir.h"

#include <utility>

#include "base/files/file_util.h"
#include "base/logging.h"

namespace base {
namespace {

constexpr char kPrefix[] = ".vexo.";

}  // namespace

ScopedTempDir::ScopedTempDir() = default;

ScopedTempDir::ScopedTempDir(ScopedTempDir&& other) noexcept
    : path_(other.Take()) {}

ScopedTempDir& ScopedTempDir::operator=(ScopedTempDir&& other) {
  if (IsValid() && !Delete())
    LOG(WARNING) << "Could not delete temp dir " << path_;
  path_ = other.Take();
  return *this;
}

ScopedTempDir::~ScopedTempDir() {
  if (IsValid() && !Delete())
    LOG(WARNING) << "Could not delete temp dir " << path_;
}

bool ScopedTempDir::CreateUniqueTempDir() {
  FilePath tmp;
  return GetTempDir(&tmp) && CreateUniqueTempDirUnderPath(tmp);
}

bool ScopedTempDir::CreateUniqueTempDirUnderPath(const FilePath& base_path) {
  // Creating over a held path would overwrite the only record of that directory, so it would never
  // be deleted.
  CHECK(!IsValid());
  return CreateTemporaryDirInDir(base_path, kPrefix, &path_);
}

bool ScopedTempDir::Delete() {
  if (!IsValid())
    return false;
  // A failed deletion keeps path_, so the caller can retry and the destructor tries again.
  if (!DeletePathRecursively(path_))
    return false;
  path_ = FilePath();
  return true;
}

FilePath ScopedTempDir::Take() {
  return std::exchange(path_, FilePath());
}

const FilePath& ScopedTempDir::GetPath() const {
  CHECK(IsValid());
  return path_;
}

}  // namespace base
