// Writes files so that readers see either the old or the new content.
#ifndef BASE_FILES_IMPORTANT_FILE_WRITER_H_
#define BASE_FILES_IMPORTANT_FILE_WRITER_H_

#include <string_view>

#include "base/files/file_path.h"

namespace base {

class ImportantFileWriter {
 public:
  // Writes |data| to the temporary file TempPathFor(|path|), flushes it to
  // disk and renames it over |path|. On any failure the temporary file is
  // removed, |path| is left as it was and false is returned. The new file has
  // mode 0600. A temporary file left by an interrupted write is replaced, so
  // writes of one target must not overlap (the browser's are on its UI
  // thread, and one browser holds a user-data directory).
  static bool WriteFileAtomically(const FilePath& path, std::string_view data);

  // "<dir>/.<name>.tmp" for "<dir>/<name>".
  static FilePath TempPathFor(const FilePath& path);

  ImportantFileWriter() = delete;
};

}  // namespace base

#endif  // BASE_FILES_IMPORTANT_FILE_WRITER_H_
