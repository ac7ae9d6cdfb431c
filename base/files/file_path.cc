/*
 * Splits and joins paths purely as text: the file system is not consulted, and "..", links and
 * inner "." components stay as they are. Both splitting methods first drop trailing separators, so
 * "a/b/" is treated like "a/b".
 */
#include "base/files/file_path.h"

namespace base {
namespace {

// Length of |path| without trailing separators, keeping a lone root "/".
size_t TrimmedLength(const std::string& path) {
  size_t n = path.size();
  while (n > 1 && path[n - 1] == '/')
    --n;
  return n;
}

}  // namespace

FilePath FilePath::DirName() const {
  const std::string trimmed = path_.substr(0, TrimmedLength(path_));
  const size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos)
    return FilePath(".");
  if (slash == 0)
    return FilePath("/");
  // Drops repeated separators before the last component: "/a//b" gives "/a", not "/a/".
  size_t end = slash;
  while (end > 1 && trimmed[end - 1] == '/')
    --end;
  return FilePath(trimmed.substr(0, end));
}

FilePath FilePath::BaseName() const {
  const std::string trimmed = path_.substr(0, TrimmedLength(path_));
  const size_t slash = trimmed.rfind('/');
  // Cutting after the slash would leave the root with an empty name.
  if (slash == std::string::npos || trimmed == "/")
    return FilePath(trimmed);
  return FilePath(trimmed.substr(slash + 1));
}

FilePath FilePath::Append(std::string_view component) const {
  while (!component.empty() && component.front() == '/')
    component.remove_prefix(1);
  if (component.empty())
    return *this;
  // Lets DirName().Append(BaseName()) give back a bare name: "." and "x" make "x".
  if (path_.empty() || path_ == ".")
    return FilePath(component);
  std::string joined = path_;
  if (joined.back() != '/')
    joined += '/';
  joined += component;
  return FilePath(joined);
}

FilePath FilePath::Append(const FilePath& component) const {
  return Append(std::string_view(component.value()));
}

}  // namespace base
