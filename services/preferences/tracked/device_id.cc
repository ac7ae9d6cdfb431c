#include "services/preferences/tracked/device_id.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace {

std::vector<base::FilePath>& Sources() {
  static std::vector<base::FilePath>* sources = new std::vector<base::FilePath>{
      base::FilePath("/sys/class/dmi/id/product_uuid"),
      base::FilePath("/etc/machine-id"),
  };
  return *sources;
}

std::string Trimmed(const std::string& text) {
  constexpr char kWhitespace[] = " \t\r\n\v\f";
  const size_t begin = text.find_first_not_of(kWhitespace);
  if (begin == std::string::npos)
    return std::string();
  const size_t end = text.find_last_not_of(kWhitespace);
  return text.substr(begin, end - begin + 1);
}

}  // namespace

MachineIdStatus GetDeterministicMachineSpecificId(std::string* machine_id) {
#if defined(__linux__)
  for (const base::FilePath& source : Sources()) {
    std::ifstream file(source.value(), std::ios::binary);
    if (!file)
      continue;
    std::string id = Trimmed(std::string(std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()));
    if (file.bad() || id.empty())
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
  Sources() = std::move(previous_);
}
