// An immutable path on the local file system (POSIX separators).
#ifndef BASE_FILES_FILE_PATH_H_
#define BASE_FILES_FILE_PATH_H_

#include <ostream>
#include <string>
#include <string_view>

#define FILE_PATH_LITERAL(x) x

namespace base {

class FilePath {
 public:
  using StringType = std::string;
  using CharType = char;
  static constexpr char kSeparators[] = "/";

  FilePath() = default;
  explicit FilePath(std::string_view path) : path_(path) {}

  const StringType& value() const { return path_; }
  bool empty() const { return path_.empty(); }
  bool IsAbsolute() const { return !path_.empty() && path_[0] == '/'; }

  // The path without its last component; "." for a bare name.
  FilePath DirName() const;
  // The last component.
  FilePath BaseName() const;

  // |component| must be relative; a leading separator is not doubled.
  FilePath Append(std::string_view component) const;
  FilePath Append(const FilePath& component) const;
  FilePath AppendASCII(std::string_view component) const {
    return Append(component);
  }

  // Paths here are UTF-8 already.
  std::string AsUTF8Unsafe() const { return path_; }
  static FilePath FromUTF8Unsafe(std::string_view utf8) {
    return FilePath(utf8);
  }

  bool operator==(const FilePath& other) const = default;
  bool operator<(const FilePath& other) const { return path_ < other.path_; }

 private:
  StringType path_;
};

inline std::ostream& operator<<(std::ostream& out, const FilePath& path) {
  return out << path.value();
}

}  // namespace base

#endif  // BASE_FILES_FILE_PATH_H_
