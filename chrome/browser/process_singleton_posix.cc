/*
 * Takes a non-blocking flock on a descriptor that is kept in fd_ from a successful Lock() until
 * the destructor closes it and so frees the lock.
 */
#include "chrome/browser/process_singleton.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ProcessSingleton::ProcessSingleton(const base::FilePath& user_data_dir)
    : lock_path_(user_data_dir.Append(kSingletonLockFilename)) {}

ProcessSingleton::~ProcessSingleton() {
  if (fd_ >= 0)
    close(fd_);
}

ProcessSingleton::Result ProcessSingleton::Lock() {
  // Opening the file again would give a second open file, which conflicts with this object's own
  // lock.
  if (fd_ >= 0)
    return LOCKED;
  // Close-on-exec: a started program must not keep the lock alive.
  const int fd =
      open(lock_path_.value().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = errno;
    return ERROR;
  }
  int result;
  while ((result = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result != 0) {
    // Saved before close(), which may change errno. EWOULDBLOCK means that another open file holds
    // the lock.
    error_ = errno;
    close(fd);
    return error_ == EWOULDBLOCK ? IN_USE : ERROR;
  }
  fd_ = fd;
  return LOCKED;
}
