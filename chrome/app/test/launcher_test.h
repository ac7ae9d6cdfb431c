// A fixture that runs the built launcher in a fresh user-data directory. The
// binary keeps its built-in vendor hosts under ".example"; it runs in a network
// namespace of its own, so not even the look-up of those names leaves the
// machine, and the installation report stays owed. Tests are skipped where no
// such namespace can be made.
#ifndef CHROME_APP_TEST_LAUNCHER_TEST_H_
#define CHROME_APP_TEST_LAUNCHER_TEST_H_

#include <optional>
#include <string>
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

  // Runs the launcher with |args|, |input| as its standard input (a file, so
  // not a terminal), and HOME and XDG_CONFIG_HOME inside the temp dir.
  enum class Input { kFile, kDirectory, kClosed };
  RunResult Run(const std::vector<std::string>& args,
                const std::string& input = std::string(),
                Input input_kind = Input::kFile);

  // The parsed config.ini, which must be an object.
  std::optional<base::Value::Dict> ReadConfig() const;

  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;
};

#endif  // CHROME_APP_TEST_LAUNCHER_TEST_H_
