/*
 * Parses a pack's text index line by line and reads the file of each entry into memory, so that
 * later lookups touch no disk. LoadFromPath hands entries to ParseIndexLine, which in turn asks
 * IsPackRelativePath whether the file may be used. The results gather in a local map that replaces
 * the member only after the last line has succeeded, so a pack holds a whole index or nothing.
 */
#include "ui/base/resource/data_pack.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "base/files/file_util.h"
#include "base/logging.h"

namespace ui {

namespace {

constexpr int kMaxResourceId = 65535;

// Whether |file| is a relative path that stays inside the pack.
bool IsPackRelativePath(std::string_view file) {
  if (file.empty() || file.front() == '/')
    return false;
  size_t start = 0;
  // The bound includes the size so that a trailing slash yields one last, empty component: for
  // "sub/", start becomes 4, equal to the size, and the path is refused.
  while (start <= file.size()) {
    size_t end = file.find('/', start);
    if (end == std::string_view::npos)
      end = file.size();
    const std::string_view component = file.substr(start, end - start);
    if (component.empty() || component == "." || component == "..")
      return false;
    start = end + 1;
  }
  return true;
}

// |line| as an id and a file; false when malformed.
bool ParseIndexLine(std::string_view line, int* id, std::string_view* file) {
  const size_t space = line.find(' ');
  if (space == std::string_view::npos || space == 0)
    return false;
  const std::string_view digits = line.substr(0, space);
  // Bars "0" as well as "07", so an id has a single spelling.
  if (digits.front() == '0')
    return false;
  // from_chars takes a minus sign and stops at the first character that is no digit: "-7" falls to
  // the range test, "7a" to the end pointer, and a number too big for int sets error.
  auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), *id);
  if (error != std::errc() || end != digits.data() + digits.size() || *id < 1 ||
      *id > kMaxResourceId) {
    return false;
  }
  *file = line.substr(space + 1);
  return IsPackRelativePath(*file);
}

}  // namespace

DataPack::DataPack(ResourceScaleFactor scale_factor)
    : scale_factor_(scale_factor) {}

DataPack::~DataPack() = default;

bool DataPack::LoadFromPath(const base::FilePath& directory) {
  // Dropped first, so that each early return below leaves the pack empty, even if it was loaded
  // before.
  resources_.clear();
  const base::FilePath index_path = directory.Append(kIndexFileName);
  std::string index;
  if (!base::ReadFileToString(index_path, &index)) {
    LOG(ERROR) << "Cannot read the data pack index " << index_path.value();
    return false;
  }
  std::map<int, scoped_refptr<base::RefCountedMemory>> resources;
  // rest, line and file are views into index, which must stay unchanged until the loop ends.
  std::string_view rest = index;
  for (int line_number = 1; !rest.empty(); ++line_number) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view()
                                         : rest.substr(end + 1);
    if (line.empty() || line.front() == '#')
      continue;
    int id = 0;
    std::string_view file;
    if (!ParseIndexLine(line, &id, &file)) {
      LOG(ERROR) << index_path.value() << ":" << line_number
                 << ": malformed line";
      return false;
    }
    std::string data;
    if (!base::ReadFileToString(directory.Append(file), &data)) {
      LOG(ERROR) << index_path.value() << ":" << line_number << ": cannot read "
                 << file;
      return false;
    }
    auto memory = base::MakeRefCounted<base::RefCountedString>(std::move(data));
    // emplace does not overwrite; it reports a repeated id through second.
    if (!resources.emplace(id, std::move(memory)).second) {
      LOG(ERROR) << index_path.value() << ":" << line_number << ": id " << id
                 << " listed twice";
      return false;
    }
  }
  resources_ = std::move(resources);
  return true;
}

bool DataPack::HasResource(int resource_id) const {
  return resources_.contains(resource_id);
}

scoped_refptr<base::RefCountedMemory> DataPack::GetStaticMemory(
    int resource_id) const {
  auto it = resources_.find(resource_id);
  // The caller gets its own reference, so the bytes outlive a reload or the pack itself.
  return it == resources_.end() ? nullptr : it->second;
}

}  // namespace ui
