// A registry with one registration function per value type.
#ifndef COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_
#define COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_

#include <cstdint>
#include <string_view>

#include "base/values.h"
#include "components/prefs/pref_registry.h"

// Offers typed registration on top of the protected RegisterPreference. The function a caller
// picks settles the preference's type, because PrefService compares other values with the type of
// the stored default. Flags are passed through uninterpreted, so subclasses can define their own
// bits and watch registrations through OnPreferenceRegistered.
class PrefRegistrySimple : public PrefRegistry {
 public:
  PrefRegistrySimple();
  PrefRegistrySimple(const PrefRegistrySimple&) = delete;
  PrefRegistrySimple& operator=(const PrefRegistrySimple&) = delete;
  ~PrefRegistrySimple() override;

  void RegisterBooleanPref(std::string_view path,
                           bool default_value,
                           uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterIntegerPref(std::string_view path,
                           int default_value,
                           uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterDoublePref(std::string_view path,
                          double default_value,
                          uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterStringPref(std::string_view path,
                          std::string_view default_value,
                          uint32_t flags = NO_REGISTRATION_FLAGS);
  // A call with just a path lands here and registers an empty list without flags.
  void RegisterListPref(std::string_view path,
                        base::Value::List default_value = {},
                        uint32_t flags = NO_REGISTRATION_FLAGS);
  // Takes flags without a default: RegisterListPref(path, 1) registers an empty list with flags 1,
  // as an integer does not convert to a list.
  void RegisterListPref(std::string_view path, uint32_t flags);
  void RegisterDictionaryPref(std::string_view path,
                              base::Value::Dict default_value = {},
                              uint32_t flags = NO_REGISTRATION_FLAGS);
  void RegisterDictionaryPref(std::string_view path, uint32_t flags);
};

#endif  // COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_
