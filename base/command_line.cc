/*
 * Splits an argument vector into program, switches and plain arguments, and owns the heap instance
 * that stands for the process. Both parsing constructors go through ParseFromArgv(), which stores
 * switches with the same Append methods that callers use. The process instance comes from Init()
 * or, failing that, from the first ForCurrentProcess(), and lives until Reset().
 */
#include "base/command_line.h"

#include <utility>

namespace base {

namespace {

CommandLine* g_current_process_command_line = nullptr;

}  // namespace

CommandLine::CommandLine(NoProgram no_program) {}

CommandLine::CommandLine(int argc, const char* const* argv) {
  StringVector args;
  // A std::string cannot be built from a null pointer, so a null entry becomes an empty string.
  for (int i = 0; i < argc; ++i)
    args.emplace_back(argv[i] ? argv[i] : "");
  ParseFromArgv(args);
}

CommandLine::CommandLine(const StringVector& argv) {
  ParseFromArgv(argv);
}

CommandLine::CommandLine(const CommandLine& other) = default;

CommandLine& CommandLine::operator=(const CommandLine& other) = default;

CommandLine::~CommandLine() = default;

// static
bool CommandLine::Init(int argc, const char* const* argv) {
  if (g_current_process_command_line)
    return false;
  g_current_process_command_line = new CommandLine(argc, argv);
  return true;
}

// static
void CommandLine::Reset() {
  // Pointers handed out earlier by ForCurrentProcess() dangle after this.
  delete g_current_process_command_line;
  g_current_process_command_line = nullptr;
}

// static
bool CommandLine::InitializedForCurrentProcess() {
  return g_current_process_command_line != nullptr;
}

// static
CommandLine* CommandLine::ForCurrentProcess() {
  // The instance made here counts as initialized, so a later Init() returns false.
  if (!g_current_process_command_line)
    g_current_process_command_line = new CommandLine(NO_PROGRAM);
  return g_current_process_command_line;
}

bool CommandLine::HasSwitch(std::string_view name) const {
  return switches_.find(name) != switches_.end();
}

std::string CommandLine::GetSwitchValueASCII(std::string_view name) const {
  auto it = switches_.find(name);
  return it == switches_.end() ? std::string() : it->second;
}

FilePath CommandLine::GetSwitchValuePath(std::string_view name) const {
  return FilePath(GetSwitchValueASCII(name));
}

void CommandLine::AppendSwitch(std::string_view name) {
  AppendSwitchASCII(name, std::string_view());
}

void CommandLine::AppendSwitchASCII(std::string_view name,
                                    std::string_view value) {
  // A repeated switch keeps its last value.
  switches_.insert_or_assign(std::string(name), std::string(value));
}

void CommandLine::AppendSwitchPath(std::string_view name,
                                   const FilePath& value) {
  AppendSwitchASCII(name, value.value());
}

void CommandLine::AppendArg(std::string_view arg) {
  args_.emplace_back(arg);
}

void CommandLine::ParseFromArgv(const StringVector& argv) {
  if (argv.empty())
    return;
  program_ = FilePath(argv[0]);
  bool parse_switches = true;
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (parse_switches && arg == "--") {
      parse_switches = false;
      continue;
    }
    // A single dash does not make a switch: "-x" falls through to args_.
    if (parse_switches && arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      const std::string_view body = std::string_view(arg).substr(2);
      // Only the first "=" splits, so "--token=T=1" gives the name "token" and the value "T=1".
      const size_t equals = body.find('=');
      if (equals == std::string_view::npos)
        AppendSwitch(body);
      else
        AppendSwitchASCII(body.substr(0, equals), body.substr(equals + 1));
      continue;
    }
    args_.push_back(arg);
  }
}

namespace test {

ScopedCommandLine::ScopedCommandLine()
    : original_(*CommandLine::ForCurrentProcess()) {}

// Assigns into the live instance instead of replacing it, so pointers to it stay valid. After a
// Reset(), ForCurrentProcess() first makes a new instance to receive the copy.
ScopedCommandLine::~ScopedCommandLine() {
  *CommandLine::ForCurrentProcess() = original_;
}

CommandLine* ScopedCommandLine::GetProcessCommandLine() {
  return CommandLine::ForCurrentProcess();
}

}  // namespace test

}  // namespace base
