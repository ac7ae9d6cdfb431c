// Sets or unsets an environment variable for a scope, then restores it.
#ifndef BASE_TEST_SCOPED_ENVIRONMENT_VARIABLE_OVERRIDE_H_
#define BASE_TEST_SCOPED_ENVIRONMENT_VARIABLE_OVERRIDE_H_

#include <optional>
#include <string>

namespace base {

class ScopedEnvironmentVariableOverride {
 public:
  ScopedEnvironmentVariableOverride(const std::string& variable_name,
                                    const std::string& value);
  // Unsets the variable.
  explicit ScopedEnvironmentVariableOverride(const std::string& variable_name);
  ScopedEnvironmentVariableOverride(const ScopedEnvironmentVariableOverride&) =
      delete;
  ScopedEnvironmentVariableOverride& operator=(
      const ScopedEnvironmentVariableOverride&) = delete;
  ~ScopedEnvironmentVariableOverride();

 private:
  const std::string name_;
  std::optional<std::string> old_value_;
};

}  // namespace base

#endif  // BASE_TEST_SCOPED_ENVIRONMENT_VARIABLE_OVERRIDE_H_
