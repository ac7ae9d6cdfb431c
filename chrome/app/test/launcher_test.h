// A fixture that runs the built launcher in a fresh user-data directory. The
// binary keeps its built-in vendor hosts under ".example"; it runs in a network
// namespace of its own, so not even the look-up of those names leaves the
// machine, and the installation report stays owed. Tests are skipped where no
// such namespace can be made.
#ifndef CHROME_APP_TEST_LAUNCHER_TEST_H_
#define CHROME_APP_TEST_LAUNCHER_TEST_H_

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/values.h"
#include "gtest/gtest.h"

struct RunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class LauncherTest : public testing::Test {
 protected:
  void SetUp() override;

  std::string UserDataDirSwitch() const;
  base::FilePath config_path() const;

  // The launcher's standard input: a file holding the input (so not a
  // terminal), a directory, none, or a pipe that stays open until Wait(), so
  // the shell waits for more commands.
  enum class Input { kFile, kDirectory, kClosed, kPipe };
  // Its standard output: a file, a pipe whose reading end is closed, or a
  // pipe that is read only in Wait() (or through Launch::output), so the
  // launcher blocks on its output once the pipe is full.
  enum class Output { kFile, kClosedPipe, kPipe };

  // A launcher that was started and not yet waited for.
  struct Launch {
    pid_t pid = -1;
    int input = -1;   // The pipe's writing end with Input::kPipe.
    int output = -1;  // The pipe's reading end with Output::kPipe.
    base::FilePath out;
    base::FilePath err;
  };

  // Starts the launcher with |args| and |input|, with HOME and
  // XDG_CONFIG_HOME inside the temp dir, and returns at once. Each launch
  // has files of its own for its output.
  Launch Start(const std::vector<std::string>& args,
               const std::string& input = std::string(),
               Input input_kind = Input::kFile,
               Output output_kind = Output::kFile);
  // Closes its input and waits for its end, reading the rest of an
  // Output::kPipe into the result. The exit code of a process that
  // a signal ended is 128 and the signal's number.
  RunResult Wait(Launch& launch);
  // Waits until its standard output holds |text|; false when it ended first.
  bool WaitForOutput(const Launch& launch, std::string_view text);

  // Start() and Wait().
  RunResult Run(const std::vector<std::string>& args,
                const std::string& input = std::string(),
                Input input_kind = Input::kFile,
                Output output_kind = Output::kFile);

  // Runs the shell with the one |command|, which must fail with |error| on
  // standard error and exit status 1.
  void ExpectCommandFails(const std::string& command, const std::string& error);

  // The parsed config.ini, which must be an object.
  std::optional<base::Value::Dict> ReadConfig() const;

  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;

 private:
  int launches_ = 0;
};

#endif  // CHROME_APP_TEST_LAUNCHER_TEST_H_
