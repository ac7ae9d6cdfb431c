// The platform release this build carries.
#ifndef COMPONENTS_VERSION_INFO_VERSION_INFO_H_
#define COMPONENTS_VERSION_INFO_VERSION_INFO_H_

#include <string_view>

namespace version_info {

constexpr std::string_view GetVersionNumber() {
  return "125.0.6422.142";
}

}  // namespace version_info

#endif  // COMPONENTS_VERSION_INFO_VERSION_INFO_H_
