#include "base/files/important_file_writer.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "base/files/file_util.h"
#include "base/logging.h"

namespace base {
namespace {

void LogFailure(const FilePath& path, const char* step) {
  LOG(WARNING) << "WriteFileAtomically " << path << ": " << step
               << " failed: " << strerror(errno);
}

}  // namespace

// static
FilePath ImportantFileWriter::TempPathFor(const FilePath& path) {
  return path.DirName().Append("." + path.BaseName().value() + ".tmp");
}

// static
bool ImportantFileWriter::WriteFileAtomically(const FilePath& path,
                                              std::string_view data) {
  // One name per target, so writes cut short by a kill leave at most one
  // temporary file behind; the next write replaces it.
  const std::string temp = TempPathFor(path).value();
  if (unlink(temp.c_str()) != 0 && errno != ENOENT) {
    LogFailure(path, "removing the old temporary file");
    return false;
  }
  const int fd =
      open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogFailure(path, "creating the temporary file");
    return false;
  }
  const char* failed_step = nullptr;
  if (!WriteFileDescriptor(fd, data))
    failed_step = "writing";
  else if (fsync(fd) != 0)
    failed_step = "flushing";
  if (close(fd) != 0 && !failed_step)
    failed_step = "closing";
  if (!failed_step && rename(temp.c_str(), path.value().c_str()) != 0)
    failed_step = "renaming";
  if (failed_step) {
    LogFailure(path, failed_step);
    unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here does not undo the write.
  const int dir_fd =
      open(path.DirName().value().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
  return true;
}

}  // namespace base
