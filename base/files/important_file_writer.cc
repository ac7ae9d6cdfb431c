#include "base/files/important_file_writer.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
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
bool ImportantFileWriter::WriteFileAtomically(const FilePath& path,
                                              std::string_view data) {
  std::string temp =
      path.DirName().Append("." + path.BaseName().value() + ".XXXXXX").value();
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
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
