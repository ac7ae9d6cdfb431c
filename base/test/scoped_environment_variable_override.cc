/*
 * Saves a variable's current value, changes it, and puts the saved value back on destruction.
 * Overrides of the same variable must end in reverse order of creation, or the last to end leaves
 * another's value behind.
 */
#include "base/test/scoped_environment_variable_override.h"

#include <cstdlib>

namespace base {

namespace {

std::optional<std::string> GetVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // Copied at once, because a later setenv() may invalidate the pointer. Unset stays distinct from
  // empty, so restoring can unset it again.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const std::string& name,
                 const std::optional<std::string>& value) {
  if (value)
    setenv(name.c_str(), value->c_str(), /*overwrite=*/1);
  else
    unsetenv(name.c_str());
}

}  // namespace

ScopedEnvironmentVariableOverride::ScopedEnvironmentVariableOverride(
    const std::string& variable_name,
    const std::string& value)
    : name_(variable_name), old_value_(GetVariable(variable_name)) {
  SetVariable(name_, value);
}

ScopedEnvironmentVariableOverride::ScopedEnvironmentVariableOverride(
    const std::string& variable_name)
    : name_(variable_name), old_value_(GetVariable(variable_name)) {
  SetVariable(name_, std::nullopt);
}

ScopedEnvironmentVariableOverride::~ScopedEnvironmentVariableOverride() {
  SetVariable(name_, old_value_);
}

}  // namespace base
