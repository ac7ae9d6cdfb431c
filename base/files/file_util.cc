/*
 * Wraps POSIX calls for reading, writing, testing, creating and deleting files and directories.
 * The size-limited readers open a descriptor, examine it with fstat() and share ReadToEnd(), which
 * enforces the limit; WriteFile() likewise opens and leaves the loop to WriteFileDescriptor().
 * Failures come back as false, with the errno value handed out separately by the regular-file
 * reader alone.
 */
#include "base/files/file_util.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace base {
namespace {

// Closes the descriptor on scope exit.
class ScopedFD {
 public:
  explicit ScopedFD(int fd) : fd_(fd) {}
  ScopedFD(const ScopedFD&) = delete;
  ScopedFD& operator=(const ScopedFD&) = delete;
  ~ScopedFD() {
    if (fd_ >= 0)
      close(fd_);
  }
  int get() const { return fd_; }

 private:
  const int fd_;
};

bool DeleteRecursively(const std::string& path) {
  struct stat info;
  // lstat() describes a link itself, so a link to a directory is unlinked below rather than
  // descended into. An entry that vanishes meanwhile counts as deleted.
  if (lstat(path.c_str(), &info) != 0)
    return errno == ENOENT;
  if (!S_ISDIR(info.st_mode))
    return unlink(path.c_str()) == 0 || errno == ENOENT;
  DIR* dir = opendir(path.c_str());
  if (!dir)
    return false;
  bool ok = true;
  while (dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    // The &= operator does not short-circuit, so the remaining entries are still deleted after one
    // fails.
    ok &= DeleteRecursively(path + "/" + std::string(name));
  }
  closedir(dir);
  // ok is tested last so that rmdir() is tried in any case; its errno is read straight after the
  // call.
  return (rmdir(path.c_str()) == 0 || errno == ENOENT) && ok;
}

// Reads |fd| to its end into |*out|: 0, EFBIG when there is more than
// |max_size| bytes (|*out| then holds the first |max_size|), or the errno of
// a failed read (|*out| holds what came before).
int ReadToEnd(int fd,
              const struct stat& info,
              size_t max_size,
              std::string* out) {
  // The size is only a hint: files in /proc report 0, others may grow.
  const size_t hint = static_cast<size_t>(std::max<off_t>(info.st_size, 0));
  std::string& buffer = *out;
  // The extra byte lets end of file or excess be seen without growing the buffer. With a hint of 6
  // and a limit of 6, the 7-byte buffer takes 6 bytes and the next read returns 0. With a limit of
  // 4, the 5-byte buffer fills, 5 exceeds 4, and the result is EFBIG with 4 bytes kept.
  buffer.assign(std::min(hint, max_size) + 1, '\0');
  size_t size = 0;
  int error = 0;
  // Reading goes on at exactly max_size, because only one more byte can tell a file that fits from
  // one that is too large.
  while (size <= max_size) {
    // A hint of 0 starts with 1 byte, then grows to 4096, 8192 and so on. Without room left,
    // read() would be asked for 0 bytes and its 0 be taken for end of file.
    if (size == buffer.size())
      buffer.resize(std::max<size_t>(buffer.size() * 2, 4096));
    const ssize_t n = read(fd, buffer.data() + size, buffer.size() - size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      error = errno;
      break;
    }
    if (n == 0)
      break;
    size += static_cast<size_t>(n);
  }
  if (!error && size > max_size)
    error = EFBIG;
  buffer.resize(std::min(size, max_size));
  return error;
}

}  // namespace

bool ReadFileToString(const FilePath& path, std::string* contents) {
  return ReadFileToStringWithMaxSize(path, contents,
                                     std::numeric_limits<size_t>::max());
}

bool ReadFileToStringWithMaxSize(const FilePath& path,
                                 std::string* contents,
                                 size_t max_size) {
  if (contents)
    contents->clear();
  ScopedFD fd(open(path.value().c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0)
    return false;
  struct stat info;
  // Opening a directory read-only succeeds, so it has to be refused here.
  if (fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode))
    return false;
  std::string buffer;
  const int error = ReadToEnd(fd.get(), info, max_size, &buffer);
  // Done before the error is looked at, so the caller also gets a partial read.
  if (contents)
    *contents = std::move(buffer);
  return error == 0;
}

bool ReadRegularFileToStringWithMaxSize(const FilePath& path,
                                        std::string* contents,
                                        size_t max_size,
                                        int* error) {
  // Takes the code by value, so errno is captured before clear() or anything else can change it.
  const auto fail = [&](int code) {
    if (contents)
      contents->clear();
    if (error)
      *error = code;
    return false;
  };
  const auto not_regular = [](const struct stat& info) {
    return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  };
  if (contents)
    contents->clear();
  // Look before opening: opening a device may itself have effects.
  struct stat info;
  if (stat(path.value().c_str(), &info) != 0)
    return fail(errno);
  if (!S_ISREG(info.st_mode))
    return fail(not_regular(info));
  // Without blocking, should a FIFO have taken the file's place meanwhile.
  ScopedFD fd(open(path.value().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0)
    return fail(errno);
  // The path may name another file by now, so the checks are repeated on the descriptor that will
  // be read.
  if (fstat(fd.get(), &info) != 0)
    return fail(errno);
  if (!S_ISREG(info.st_mode))
    return fail(not_regular(info));
  // Refuses a large file before reading any of it; ReadToEnd() still applies the limit to one that
  // grows or reports too small a size.
  if (static_cast<uintmax_t>(info.st_size) > max_size)
    return fail(EFBIG);
  std::string buffer;
  if (const int code = ReadToEnd(fd.get(), info, max_size, &buffer))
    return fail(code);
  if (contents)
    *contents = std::move(buffer);
  return true;
}

bool WriteFile(const FilePath& path, std::string_view data) {
  // O_TRUNC empties the file at once, so a later write failure leaves it empty or partly written.
  ScopedFD fd(open(path.value().c_str(),
                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0)
    return false;
  return WriteFileDescriptor(fd.get(), data);
}

bool WriteFileDescriptor(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // If 4 of 10 bytes were taken, the next pass offers the other 6.
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool PathExists(const FilePath& path) {
  // access() follows links, so a dangling link counts as missing, although DeleteFile() would find
  // and remove it.
  return access(path.value().c_str(), F_OK) == 0;
}

bool PathIsWritable(const FilePath& path) {
  // access() checks the real user and group IDs, not the effective ones.
  return access(path.value().c_str(), W_OK) == 0;
}

bool DirectoryExists(const FilePath& path) {
  struct stat info;
  return stat(path.value().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDirectory(const FilePath& full_path) {
  if (full_path.empty())
    return false;
  if (DirectoryExists(full_path))
    return true;
  const FilePath parent = full_path.DirName();
  // "a/b" recurses to "a" and then to ".", which exists. Comparing with the parent ends the
  // recursion at "/" and ".", which are their own DirName().
  if (parent != full_path && !CreateDirectory(parent))
    return false;
  if (mkdir(full_path.value().c_str(), 0777) == 0)
    return true;
  // Another process may have made it meanwhile.
  return errno == EEXIST && DirectoryExists(full_path);
}

bool DeleteFile(const FilePath& path) {
  struct stat info;
  if (lstat(path.value().c_str(), &info) != 0)
    return errno == ENOENT;
  if (S_ISDIR(info.st_mode))
    return rmdir(path.value().c_str()) == 0;
  return unlink(path.value().c_str()) == 0;
}

bool DeletePathRecursively(const FilePath& path) {
  return DeleteRecursively(path.value());
}

bool GetFileSize(const FilePath& path, int64_t* file_size) {
  struct stat info;
  if (stat(path.value().c_str(), &info) != 0)
    return false;
  *file_size = info.st_size;
  return true;
}

bool GetTempDir(FilePath* path) {
  const char* tmp = getenv("TMPDIR");
  *path = FilePath(tmp && *tmp ? tmp : "/tmp");
  return true;
}

bool CreateTemporaryDirInDir(const FilePath& base_dir,
                             std::string_view prefix,
                             FilePath* new_dir) {
  // Append() returns base_dir unchanged for an empty prefix, so the separator is then added by
  // hand; otherwise the new directory would land beside base_dir, not in it.
  std::string pattern = base_dir.Append(prefix).value();
  if (prefix.empty())
    pattern += '/';
  pattern += "XXXXXX";
  // mkdtemp() overwrites the X characters in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data()))
    return false;
  *new_dir = FilePath(pattern);
  return true;
}

bool CreateNewTempDirectory(std::string_view prefix, FilePath* new_temp_path) {
  FilePath tmp;
  return GetTempDir(&tmp) &&
         CreateTemporaryDirInDir(tmp, prefix.empty() ? ".vexo." : prefix,
                                 new_temp_path);
}

}  // namespace base
