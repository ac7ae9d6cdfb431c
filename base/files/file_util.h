// Whole-file reads and writes and directory helpers (POSIX).
#ifndef BASE_FILES_FILE_UTIL_H_
#define BASE_FILES_FILE_UTIL_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/files/file_path.h"

namespace base {

// Reads the whole file into |*contents| (which may be null). On failure
// |*contents| holds what was read before it.
bool ReadFileToString(const FilePath& path, std::string* contents);
// As above, but fails when the file is larger than |max_size|, leaving its
// first |max_size| bytes in |*contents|.
bool ReadFileToStringWithMaxSize(const FilePath& path,
                                 std::string* contents,
                                 size_t max_size);
// For state files: reads |path| only when it is a regular file (links are
// followed) of at most |max_size| bytes. A FIFO, device, socket or directory
// is refused without waiting on it or reading it. On failure |*contents| is
// empty and |*error| (when not null) holds an errno value: ENOENT when
// nothing is there, EISDIR for a directory, EINVAL for another file that is
// not regular, EFBIG when the file is larger than |max_size|, or the error
// of the failed call.
bool ReadRegularFileToStringWithMaxSize(const FilePath& path,
                                        std::string* contents,
                                        size_t max_size,
                                        int* error);

// Creates or truncates |path| and writes all of |data| in place.
bool WriteFile(const FilePath& path, std::string_view data);
// Writes all of |data| to the open descriptor, retrying short writes.
bool WriteFileDescriptor(int fd, std::string_view data);

bool PathExists(const FilePath& path);
bool DirectoryExists(const FilePath& path);
// Whether this process may write |path| (create entries in a directory).
bool PathIsWritable(const FilePath& path);

// Creates the directory and any missing parents. True if it already exists.
bool CreateDirectory(const FilePath& full_path);

// Deletes a file or an empty directory. True if |path| does not exist.
bool DeleteFile(const FilePath& path);
// Deletes |path| and, for a directory, everything below it; symbolic links
// are removed, not followed. True if |path| does not exist.
bool DeletePathRecursively(const FilePath& path);

bool GetFileSize(const FilePath& path, int64_t* file_size);

// $TMPDIR, or /tmp when unset or empty.
bool GetTempDir(FilePath* path);
// Makes a new directory "<base_dir>/<prefix>XXXXXX" with mode 0700.
bool CreateTemporaryDirInDir(const FilePath& base_dir,
                             std::string_view prefix,
                             FilePath* new_dir);
// The same under GetTempDir().
bool CreateNewTempDirectory(std::string_view prefix, FilePath* new_temp_path);

}  // namespace base

#endif  // BASE_FILES_FILE_UTIL_H_
