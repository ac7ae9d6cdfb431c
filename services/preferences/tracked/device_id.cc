/*
 * Goes through a list of files in order and returns the trimmed text of the first that yields any.
 * The list sits behind a function that returns a reference, which lets the testing class swap it
 * for a scope.
 */
#include "services/preferences/tracked/device_id.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

std::vector<base::FilePath>& Sources() {
  // Allocated once and not destroyed, so it stays usable during process exit.
  static std::vector<base::FilePath>* sources = new std::vector<base::FilePath>{
      base::FilePath("/sys/class/dmi/id/product_uuid"),
      base::FilePath("/etc/machine-id"),
  };
  return *sources;
}

// Reads a whole regular file; false for a missing file, a directory or an
// error while reading.
bool ReadSource(const base::FilePath& path, std::string* content) {
  const int fd = open(path.value().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  char buffer[4096];
  ssize_t n;
  // |content| may already hold part of the file when a later read fails, so use it only on true.
  while ((n = read(fd, buffer, sizeof(buffer))) > 0)
    content->append(buffer, static_cast<size_t>(n));
  close(fd);
  // 0 is the end of the file, -1 an error. A directory can be opened but fails at the first read.
  return n == 0;
}

std::string Trimmed(const std::string& text) {
  constexpr char kWhitespace[] = " \t\r\n\v\f";
  const size_t begin = text.find_first_not_of(kWhitespace);
  // White space only: the caller then tries the next source.
  if (begin == std::string::npos)
    return std::string();
  const size_t end = text.find_last_not_of(kWhitespace);
  return text.substr(begin, end - begin + 1);
}

}  // namespace

MachineIdStatus GetDeterministicMachineSpecificId(std::string* machine_id) {
#if defined(__linux__)
  for (const base::FilePath& source : Sources()) {
    std::string content;
    if (!ReadSource(source, &content))
      continue;
    std::string id = Trimmed(content);
    if (id.empty())
      continue;
    *machine_id = std::move(id);
    return MachineIdStatus::SUCCESS;
  }
  return MachineIdStatus::FAILURE;
#else
  return MachineIdStatus::NOT_IMPLEMENTED;
#endif
}

ScopedMachineIdSourcesForTesting::ScopedMachineIdSourcesForTesting(
    std::vector<base::FilePath> sources)
    : previous_(std::exchange(Sources(), std::move(sources))) {}

ScopedMachineIdSourcesForTesting::~ScopedMachineIdSourcesForTesting() {
  // Puts back what this object found, so nested scopes must end in reverse order.
  Sources() = std::move(previous_);
}
