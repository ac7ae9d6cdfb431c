// The registered preferences of a service: each path's default and flags.
#ifndef COMPONENTS_PREFS_PREF_REGISTRY_H_
#define COMPONENTS_PREFS_PREF_REGISTRY_H_

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/values.h"

class PrefRegistry {
 public:
  // Bits of the registration flags. Subclasses add their own bits.
  enum PrefRegistrationFlags : uint32_t {
    NO_REGISTRATION_FLAGS = 0,
  };

  using DefaultsMap = std::map<std::string, base::Value, std::less<>>;

  PrefRegistry();
  PrefRegistry(const PrefRegistry&) = delete;
  PrefRegistry& operator=(const PrefRegistry&) = delete;
  virtual ~PrefRegistry();

  // Null for a path that is not registered.
  const base::Value* GetDefaultValue(std::string_view path) const;
  // NO_REGISTRATION_FLAGS for a path that is not registered.
  uint32_t GetRegistrationFlags(std::string_view path) const;
  bool IsRegistered(std::string_view path) const;

  // Every registered path with its default, in byte order of the paths.
  const DefaultsMap& defaults() const { return defaults_; }

 protected:
  // Registering a path twice, or with a none default, is a CHECK failure.
  void RegisterPreference(std::string_view path,
                          base::Value default_value,
                          uint32_t flags);

  // Runs after each registration.
  virtual void OnPreferenceRegistered(std::string_view path, uint32_t flags) {}

 private:
  DefaultsMap defaults_;
  std::map<std::string, uint32_t, std::less<>> flags_;
};

#endif  // COMPONENTS_PREFS_PREF_REGISTRY_H_
