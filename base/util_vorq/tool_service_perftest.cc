// UI-thread cost of the vendor service's start-up read and shutdown write,
// each beside the bare file operation on the same bytes.
#include <string>

#include "base/at_exit.h"
#include "base/files/file_util.h"
#include "base/test/scoped_drop_log_lines.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/util_vorq/tool_service.h"
#include "benchmark/benchmark.h"
#include "chrome/common/chrome_paths.h"

namespace {

constexpr char kTypicalConfig[] =
    "{\n   \"guid\": \"4C4C4544004235108052B4C04F4E3232\",\n"
    "   \"needUploadInstallInfo\": false\n}\n";

// Start-up with a typical config.ini: no report is owed, the configuration
// request is posted to a pool that never runs it.
void BM_PreProfileInit(benchmark::State& state) {
  base::ScopedPathOverride user_data(chrome::DIR_USER_DATA);
  base::WriteFile(user_data.path().Append("config.ini"), kTypicalConfig);
  base::test::TaskEnvironment env(
      base::test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED);
  base::test::ScopedDropLogLines quiet;
  for (auto _ : state) {
    base::ShadowingAtExitManager run_scope;
    ToolService::GetInstance()->PreProfileInit();
  }
}
BENCHMARK(BM_PreProfileInit);

void BM_PreProfileInitBaselineRead(benchmark::State& state) {
  base::ScopedPathOverride user_data(chrome::DIR_USER_DATA);
  const base::FilePath path = user_data.path().Append("config.ini");
  base::WriteFile(path, kTypicalConfig);
  for (auto _ : state) {
    std::string text;
    base::ReadFileToString(path, &text);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PreProfileInitBaselineRead);

// Shutdown write: through a temporary file, synced, then renamed.
void BM_PostMainMessageLoopRunWrite(benchmark::State& state) {
  base::ScopedPathOverride user_data(chrome::DIR_USER_DATA);
  base::WriteFile(user_data.path().Append("config.ini"), kTypicalConfig);
  base::test::TaskEnvironment env(
      base::test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED);
  base::test::ScopedDropLogLines quiet;
  base::ShadowingAtExitManager run_scope;
  ToolService* service = ToolService::GetInstance();
  service->PreProfileInit();
  for (auto _ : state)
    service->PostMainMessageLoopRun();
}
BENCHMARK(BM_PostMainMessageLoopRunWrite);

void BM_PlainWholeFileWrite(benchmark::State& state) {
  base::ScopedPathOverride user_data(chrome::DIR_USER_DATA);
  const base::FilePath path = user_data.path().Append("config.ini");
  for (auto _ : state)
    base::WriteFile(path, kTypicalConfig);
}
BENCHMARK(BM_PlainWholeFileWrite);

}  // namespace
