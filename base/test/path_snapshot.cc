/*
 * Renders a file tree as text, each directory before its entries, so that two snapshots can be
 * compared as strings. A change of metadata, contents, link target or set of names shows up in the
 * text.
 */
#include "base/test/path_snapshot.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/files/file_util.h"
#include "base/strings/stringprintf.h"

namespace base::test {
namespace {

void Snapshot(const FilePath& path, const std::string& name, std::string* out) {
  struct stat info;
  // lstat() describes a link itself, so a dangling link is still reported, and a link to a
  // directory is never descended into.
  if (lstat(path.value().c_str(), &info) != 0) {
    *out += name + ": nothing\n";
    return;
  }
  *out += StringPrintf(
      "%s: mode %o inode %llu size %lld mtime %lld.%09ld", name.c_str(),
      info.st_mode, static_cast<unsigned long long>(info.st_ino),
      static_cast<long long>(info.st_size),
      static_cast<long long>(info.st_mtim.tv_sec), info.st_mtim.tv_nsec);
  if (S_ISLNK(info.st_mode)) {
    char target[PATH_MAX];
    // readlink() adds no terminating null, so the length comes from its result; a failure (-1)
    // gives an empty target.
    const ssize_t n = readlink(path.value().c_str(), target, sizeof(target));
    *out += " -> " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
  } else if (S_ISREG(info.st_mode)) {
    std::string contents;
    ReadFileToString(path, &contents);
    *out += " [" + contents + "]";
  }
  *out += "\n";
  if (!S_ISDIR(info.st_mode))
    return;
  std::vector<std::string> names;
  if (DIR* dir = opendir(path.value().c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string_view entry_name = entry->d_name;
      if (entry_name != "." && entry_name != "..")
        names.emplace_back(entry_name);
    }
    closedir(dir);
  }
  // readdir() promises no order, and unsorted names could make equal trees compare unequal.
  std::sort(names.begin(), names.end());
  for (const std::string& entry : names)
    Snapshot(path.Append(entry), name + "/" + entry, out);
}

}  // namespace

std::string SnapshotPath(const FilePath& path) {
  std::string out;
  Snapshot(path, ".", &out);
  return out;
}

}  // namespace base::test
