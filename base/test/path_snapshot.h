// What lies at a path, to tell whether something touched it.
#ifndef BASE_TEST_PATH_SNAPSHOT_H_
#define BASE_TEST_PATH_SNAPSHOT_H_

#include <string>

#include "base/files/file_path.h"

namespace base::test {

// One line per entry at and (for a directory) below |path|, in name order:
// its name, type and mode, inode, size and modification time, then a link's
// target or a regular file's bytes. Links are not followed. "nothing" when
// there is no entry.
std::string SnapshotPath(const FilePath& path);

}  // namespace base::test

#endif  // BASE_TEST_PATH_SNAPSHOT_H_
