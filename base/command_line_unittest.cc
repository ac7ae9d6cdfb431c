/*
 * Checks how an argument vector is split, that changes to the process's command line are seen by
 * later lookups, and that Init() takes effect once. Tests that touch the process-wide instance
 * hold a ScopedCommandLine, so their changes do not reach other tests.
 */
#include "base/command_line.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace base {
namespace {

TEST(CommandLineTest, ParsesSwitchesAndArguments) {
  // The first "--" ends switch parsing and is dropped; the second comes after it and is kept as an
  // ordinary argument.
  const CommandLine command_line(
      CommandLine::StringVector{"/opt/vexo", "--a", "--token=T=1", "page", "-x",
                                "--", "--not-a-switch", "--"});
  EXPECT_EQ("/opt/vexo", command_line.GetProgram().value());
  EXPECT_TRUE(command_line.HasSwitch("a"));
  EXPECT_EQ("", command_line.GetSwitchValueASCII("a"));
  EXPECT_EQ("T=1", command_line.GetSwitchValueASCII("token"));
  EXPECT_FALSE(command_line.HasSwitch("not-a-switch"));
  // A missing switch reads the same as the valueless "a" above; HasSwitch() tells them apart.
  EXPECT_EQ("", command_line.GetSwitchValueASCII("missing"));
  EXPECT_EQ((CommandLine::StringVector{"page", "-x", "--not-a-switch", "--"}),
            command_line.GetArgs());
}

TEST(CommandLineTest, ProcessCommandLine) {
  test::ScopedCommandLine scoped;
  CommandLine* command_line = CommandLine::ForCurrentProcess();
  command_line->AppendSwitchPath("user-data-dir", FilePath("/tmp/u"));
  command_line->AppendSwitch("flag");
  EXPECT_EQ("/tmp/u", CommandLine::ForCurrentProcess()
                          ->GetSwitchValuePath("user-data-dir")
                          .value());
  EXPECT_TRUE(CommandLine::ForCurrentProcess()->HasSwitch("flag"));
}

TEST(CommandLineTest, InitOnlyOnce) {
  test::ScopedCommandLine scoped;
  const bool was_initialized = CommandLine::InitializedForCurrentProcess();
  // A copy, because Reset() deletes the object behind the pointer.
  CommandLine saved = *CommandLine::ForCurrentProcess();
  CommandLine::Reset();
  const char* const first[] = {"prog", "--one"};
  const char* const second[] = {"prog", "--two"};
  EXPECT_TRUE(CommandLine::Init(2, first));
  EXPECT_FALSE(CommandLine::Init(2, second));
  EXPECT_TRUE(CommandLine::ForCurrentProcess()->HasSwitch("one"));
  EXPECT_FALSE(CommandLine::ForCurrentProcess()->HasSwitch("two"));
  // Discards the instance built from first before the saved content is put back.
  CommandLine::Reset();
  if (was_initialized)
    *CommandLine::ForCurrentProcess() = saved;
}

}  // namespace
}  // namespace base
