// Command-line switches of the base layer.
#ifndef BASE_BASE_SWITCHES_H_
#define BASE_BASE_SWITCHES_H_

namespace switches {

// Comma-separated names of features to turn on.
inline constexpr char kEnableFeatures[] = "enable-features";
// Comma-separated names of features to turn off; wins over kEnableFeatures.
inline constexpr char kDisableFeatures[] = "disable-features";

}  // namespace switches

#endif  // BASE_BASE_SWITCHES_H_
