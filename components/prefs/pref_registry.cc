/*
 * Keeps defaults and flags in two maps keyed by path, filled together by RegisterPreference. The
 * default is what makes a path registered; the flags map has entries just for nonzero flags.
 * Nothing is removed, so pointers to defaults stay valid as long as the registry.
 */
#include "components/prefs/pref_registry.h"

#include <utility>

#include "base/logging.h"

PrefRegistry::PrefRegistry() = default;

PrefRegistry::~PrefRegistry() = default;

const base::Value* PrefRegistry::GetDefaultValue(std::string_view path) const {
  auto it = defaults_.find(path);
  return it == defaults_.end() ? nullptr : &it->second;
}

uint32_t PrefRegistry::GetRegistrationFlags(std::string_view path) const {
  auto it = flags_.find(path);
  // Zero therefore also stands for a registered path without flags; use IsRegistered to tell the
  // two apart.
  return it == flags_.end() ? NO_REGISTRATION_FLAGS : it->second;
}

bool PrefRegistry::IsRegistered(std::string_view path) const {
  return defaults_.find(path) != defaults_.end();
}

void PrefRegistry::RegisterPreference(std::string_view path,
                                      base::Value default_value,
                                      uint32_t flags) {
  CHECK(!path.empty()) << "Registering a pref with an empty path.";
  CHECK(!default_value.is_none()) << "Pref " << path << " needs a default.";
  CHECK(!IsRegistered(path)) << "Trying to register a previously registered "
                                "pref: "
                             << path;
  defaults_.emplace(std::string(path), std::move(default_value));
  if (flags != NO_REGISTRATION_FLAGS)
    flags_.emplace(std::string(path), flags);
  // Comes last, so an override can already look up the new path.
  OnPreferenceRegistered(path, flags);
}
