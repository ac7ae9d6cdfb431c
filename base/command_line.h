// The process's command line: switches ("--name" or "--name=value") and the
// remaining arguments, which also include everything after a bare "--".
#ifndef BASE_COMMAND_LINE_H_
#define BASE_COMMAND_LINE_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace base {

class CommandLine {
 public:
  using StringVector = std::vector<std::string>;
  using SwitchMap = std::map<std::string, std::string, std::less<>>;

  enum NoProgram { NO_PROGRAM };

  explicit CommandLine(NoProgram no_program);
  CommandLine(int argc, const char* const* argv);
  explicit CommandLine(const StringVector& argv);
  CommandLine(const CommandLine& other);
  CommandLine& operator=(const CommandLine& other);
  ~CommandLine();

  // Sets up the process's command line; later calls are ignored and
  // return false.
  static bool Init(int argc, const char* const* argv);
  // Drops the process's command line, so that Init() works again.
  static void Reset();
  static bool InitializedForCurrentProcess();
  // The process's command line; made empty on first use when Init() was
  // not called.
  static CommandLine* ForCurrentProcess();

  const FilePath& GetProgram() const { return program_; }
  bool HasSwitch(std::string_view name) const;
  // Empty when the switch is absent or has no value.
  std::string GetSwitchValueASCII(std::string_view name) const;
  FilePath GetSwitchValuePath(std::string_view name) const;
  const SwitchMap& GetSwitches() const { return switches_; }
  // Arguments that are not switches, in order.
  const StringVector& GetArgs() const { return args_; }

  void AppendSwitch(std::string_view name);
  void AppendSwitchASCII(std::string_view name, std::string_view value);
  void AppendSwitchPath(std::string_view name, const FilePath& value);
  void AppendArg(std::string_view arg);

 private:
  void ParseFromArgv(const StringVector& argv);

  FilePath program_;
  SwitchMap switches_;
  StringVector args_;
};

namespace test {

// Saves the process's command line and restores it on destruction, so a test
// may change it freely.
class ScopedCommandLine {
 public:
  ScopedCommandLine();
  ScopedCommandLine(const ScopedCommandLine&) = delete;
  ScopedCommandLine& operator=(const ScopedCommandLine&) = delete;
  ~ScopedCommandLine();

  CommandLine* GetProcessCommandLine();

 private:
  CommandLine original_;
};

}  // namespace test

}  // namespace base

#endif  // BASE_COMMAND_LINE_H_
