// The launcher at the edges of a run: signals, a second launch on the same
// directory, a killed run, a closed or blocked output.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/json/json_reader.h"
#include "base/test/path_snapshot.h"
#include "base/values.h"
#include "chrome/app/test/launcher_test.h"
#include "chrome/browser/process_singleton.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/common/chrome_result_codes.h"
#include "gtest/gtest.h"

namespace {

constexpr char kStarted[] = "Start-up pages:\n";

class LauncherEdgesTest : public LauncherTest {
 protected:
  // The browser running on the fixture's directory, waiting for commands.
  Launch StartAndWaitForShell() {
    Launch launch = Start({UserDataDirSwitch()}, "", Input::kPipe);
    EXPECT_TRUE(WaitForOutput(launch, kStarted));
    return launch;
  }

  // The browser waiting for commands on a pipe, its output on a pipe that
  // is read only up to the start-up lines.
  Launch StartWithUnreadOutput() {
    Launch launch =
        Start({UserDataDirSwitch()}, "", Input::kPipe, Output::kPipe);
    EXPECT_GE(launch.input, 0);
    std::string started;
    char byte;
    while (!started.ends_with(kStarted) && read(launch.output, &byte, 1) == 1)
      started += byte;
    EXPECT_TRUE(started.ends_with(kStarted)) << started;
    return launch;
  }

  // Writes "tabs" lines to the input until it stays full for two seconds or
  // kFillBound bytes went in; returns the bytes written.
  static constexpr size_t kFillBound = 4 << 20;
  static size_t FillInput(const Launch& launch) {
    // Blocks of whole lines, each written at once or not at all.
    std::string block;
    while (block.size() + 5 <= PIPE_BUF)
      block += "tabs\n";
    EXPECT_EQ(fcntl(launch.input, F_SETFL, O_NONBLOCK), 0);
    size_t written = 0;
    while (written < kFillBound) {
      const ssize_t n = write(launch.input, block.data(), block.size());
      if (n > 0) {
        written += static_cast<size_t>(n);
        continue;
      }
      if (errno != EAGAIN) {
        ADD_FAILURE() << "writing the input: " << errno;
        break;
      }
      pollfd input = {launch.input, POLLOUT, 0};
      if (poll(&input, 1, 2000) == 0)
        break;
    }
    return written;
  }

  // Whether the launcher ends within |ms| milliseconds; it is not reaped.
  static bool EndsWithin(const Launch& launch, int ms) {
    for (int waited = 0; waited <= ms; waited += 10) {
      siginfo_t info = {};
      if (waitid(P_PID, static_cast<id_t>(launch.pid), &info,
                 WEXITED | WNOHANG | WNOWAIT) == 0 &&
          info.si_pid == launch.pid) {
        return true;
      }
      usleep(10000);
    }
    return false;
  }

  std::optional<base::Value::Dict> ReadPreferences() const {
    std::string text;
    if (!base::ReadFileToString(
            user_data_dir_.Append("Default").Append("Preferences"), &text)) {
      return std::nullopt;
    }
    std::optional<base::Value> value = base::JSONReader::Read(text);
    if (!value || !value->is_dict())
      return std::nullopt;
    return std::move(*value).TakeDict();
  }

  // Every state file after an orderly shutdown: valid, and no temporary file
  // beside it.
  void ExpectStateWritten() {
    std::optional<base::Value::Dict> config = ReadConfig();
    ASSERT_TRUE(config);
    const std::string* guid = config->FindString("guid");
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->size(), 32u);
    EXPECT_EQ(config->FindBool("needUploadInstallInfo"), true);
    std::optional<base::Value::Dict> prefs = ReadPreferences();
    ASSERT_TRUE(prefs);
    const base::Value* first_init = prefs->FindByDottedPath("zuv.first_init");
    ASSERT_TRUE(first_init);
    EXPECT_EQ(*first_init, base::Value(true));
    for (const base::FilePath& file :
         {config_path(),
          user_data_dir_.Append("Default").Append("Preferences")}) {
      EXPECT_FALSE(
          base::PathExists(base::ImportantFileWriter::TempPathFor(file)));
    }
  }
};

TEST_F(LauncherEdgesTest, SignalsShutDownInOrder) {
  for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signo);
    ASSERT_TRUE(base::DeletePathRecursively(user_data_dir_));
    Launch launch = StartAndWaitForShell();
    // The input stays open until the end, so only the signal ends the run.
    const int input = dup(launch.input);
    ASSERT_EQ(kill(launch.pid, signo), 0);
    const RunResult run = Wait(launch);
    close(input);
    EXPECT_EQ(run.exit_code, 128 + signo) << run.err;
    ExpectStateWritten();
    EXPECT_NE(run.err.find("~ToolService"), std::string::npos) << run.err;

    // The next start finds the directory free and the identity kept.
    const std::string guid = *ReadConfig()->FindString("guid");
    const RunResult next = Run({UserDataDirSwitch(), "--", "state"});
    EXPECT_EQ(next.exit_code, 0) << next.err;
    EXPECT_NE(next.out.find("Installation identity: " + guid + "\n"),
              std::string::npos)
        << next.out;
  }
}

TEST_F(LauncherEdgesTest, SecondLaunchOnADirectoryInUseTouchesNothing) {
  Launch first = StartAndWaitForShell();
  const std::string before = base::test::SnapshotPath(user_data_dir_);
  ASSERT_NE(before.find(kSingletonLockFilename), std::string::npos) << before;

  char* absolute = realpath(user_data_dir_.value().c_str(), nullptr);
  ASSERT_TRUE(absolute);
  const std::string dir = absolute;
  free(absolute);
  for (const char* command : {"state", "new-profile"}) {
    SCOPED_TRACE(command);
    const RunResult second = Run({UserDataDirSwitch(), "--", command});
    EXPECT_EQ(second.exit_code, chrome::RESULT_CODE_PROFILE_IN_USE);
    EXPECT_EQ(second.err, "vexo: the user-data directory " + dir +
                              " is in use by another vexo process\n");
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(base::test::SnapshotPath(user_data_dir_), before);
  }

  // The first one carries on and shuts down as usual.
  const RunResult run = Wait(first);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  ExpectStateWritten();
}

TEST_F(LauncherEdgesTest, KilledRunDoesNotBlockTheNextStart) {
  Launch launch = StartAndWaitForShell();
  ASSERT_EQ(kill(launch.pid, SIGKILL), 0);
  EXPECT_EQ(Wait(launch).exit_code, 128 + SIGKILL);
  // Killed: no orderly shutdown, so no state file.
  EXPECT_FALSE(base::PathExists(config_path()));

  const RunResult next = Run({UserDataDirSwitch(), "--", "state"});
  EXPECT_EQ(next.exit_code, 0) << next.err;
  ExpectStateWritten();
}

TEST_F(LauncherEdgesTest, OutputToAClosedPipeIsAFailedRun) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
  } kCases[] = {
      {"script", {"--", "state", "help"}, ""},
      {"input", {}, "state\nhelp\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(base::DeletePathRecursively(user_data_dir_));
    std::vector<std::string> args = {UserDataDirSwitch()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = Run(args, c.input, Input::kFile, Output::kClosedPipe);
    EXPECT_EQ(run.exit_code, 1) << run.err;
    const std::string message = "vexo: cannot write the output: ";
    const size_t at = run.err.find(message);
    EXPECT_NE(at, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(message, at + 1), std::string::npos) << run.err;
    ExpectStateWritten();  // The shutdown was orderly.
  }
}

TEST_F(LauncherEdgesTest, LinesLongerThanTheBoundAreRefused) {
  const size_t kMax = BrowserShell::kMaxLineLength;
  const std::string kTooLong =
      "a command line is longer than " + std::to_string(kMax) + " bytes";
  const struct {
    const char* name;
    std::string input;
    bool ok;
  } kCases[] = {
      {"at the bound", "#" + std::string(kMax - 1, 'x') + "\nstate\n", true},
      {"one byte over", "#" + std::string(kMax, 'x') + "\nstate\n", false},
      {"no line end", std::string(64 << 20, 'x'), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const RunResult run = Run({UserDataDirSwitch()}, c.input);
    if (c.ok) {
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_NE(run.out.find("Installation identity: "), std::string::npos);
    } else {
      EXPECT_EQ(run.exit_code, 1);
      EXPECT_NE(run.err.find("vexo: " + kTooLong + "\n"), std::string::npos)
          << run.err.substr(0, 1000);
      // Nothing after the long line runs.
      EXPECT_EQ(run.out.find("Installation identity: "), std::string::npos);
    }
  }
}

// Input that comes faster than the commands run stays in its pipe: while
// nobody reads the output, the shell soon takes no more input; and every line
// runs once the output is read.
TEST_F(LauncherEdgesTest, InputWaitsForTheCommandsToRun) {
  Launch launch = StartWithUnreadOutput();
  const size_t written = FillInput(launch);
  EXPECT_LT(written, kFillBound)
      << "the shell went on reading input it had not run";

  const RunResult run = Wait(launch);
  EXPECT_EQ(run.exit_code, 0) << run.err.substr(0, 1000);
  size_t runs = 0;
  for (size_t at = 0;
       (at = run.out.find("Windows:\n", at)) != std::string::npos; ++at) {
    ++runs;
  }
  EXPECT_EQ(runs, written / 5);
}

// A run blocked on output that nobody reads cannot shut down on a signal; a
// second signal ends it all the same.
TEST_F(LauncherEdgesTest, SecondSignalEndsARunThatCannotShutDown) {
  Launch launch = StartWithUnreadOutput();
  FillInput(launch);
  ASSERT_EQ(kill(launch.pid, SIGTERM), 0);
  EXPECT_FALSE(EndsWithin(launch, 500));
  ASSERT_EQ(kill(launch.pid, SIGINT), 0);
  const bool ended = EndsWithin(launch, 10000);
  EXPECT_TRUE(ended);
  if (!ended)
    kill(launch.pid, SIGKILL);
  const RunResult run = Wait(launch);
  if (ended) {
    EXPECT_EQ(run.exit_code, 128 + SIGINT);
  }
}

TEST_F(LauncherEdgesTest, EchoedNamesHaveControlCharactersEscaped) {
  const RunResult run = Run({UserDataDirSwitch()},
                            "\x1b[2J\x07"
                            "bad\x7f\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("vexo: unknown command \"\\x1B[2J\\x07bad\\x7F\""),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

}  // namespace
