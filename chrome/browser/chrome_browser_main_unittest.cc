/*
 * Runs the real start, main loop and shutdown against a temporary user-data directory, with the
 * vendor endpoints pointed at a closed local port. Each test drives a ChromeBrowserMainRunner and
 * then checks what is left: result code, profile, vendor configuration and files on disk. The
 * first-run answer and the upgrade detector outlive a runner, so the fixture resets them before
 * and after each test, and the last test does so between its two starts.
 */
#include "chrome/browser/chrome_browser_main.h"

#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/command_line.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/task/thread_pool.h"
#include "base/test/scoped_path_override.h"
#include "base/util_vorq/tool_service.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "chrome/browser/chrome_browser_main_runner.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/upgrade_detector/upgrade_detector.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_result_codes.h"
#include "chrome/common/chrome_switches.h"
#include "components/prefs/pref_service.h"
#include "gtest/gtest.h"

namespace {

// A loopback port where nothing listens: the vendor requests get no answer.
constexpr char kClosedLoopback[] = "https://127.0.0.1:9";

// Runs the whole browser process in-process. Named for the vendor calls it
// checks; it uses the thread pool.
class VendorServiceMainPartsTest : public testing::Test {
 protected:
  // The path override is in place before the body runs, so a first-run answer cached by an earlier
  // test cannot be applied to this test's new directory.
  VendorServiceMainPartsTest() : user_data_dir_(chrome::DIR_USER_DATA) {
    first_run::ResetCachedSentinelDataForTesting();
    UpgradeDetector::GetInstance()->ResetForTesting(base::OnceClosure());
  }
  ~VendorServiceMainPartsTest() override {
    first_run::ResetCachedSentinelDataForTesting();
    UpgradeDetector::GetInstance()->ResetForTesting(base::OnceClosure());
  }

  base::FilePath config_path() const {
    return user_data_dir_.path().Append("config.ini");
  }

  // Declared first and so destroyed last, after the command line, the path override and the
  // endpoints have been restored.
  base::ShadowingAtExitManager at_exit_;
  base::test::ScopedCommandLine command_line_;
  base::ScopedPathOverride user_data_dir_;
  zuv::ScopedVorqEndpointsForTesting endpoints_{
      kClosedLoopback, kClosedLoopback, kClosedLoopback};
};

// With the mandatory switch, a token that cannot be enrolled ends the start with the enrollment
// code, before a profile, the sentinel or the vendor state file is made.
TEST_F(VendorServiceMainPartsTest, MandatoryEnrollmentFailureEndsStartup) {
  base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
      switches::kCloudManagementEnrollmentToken, "T");
  base::CommandLine::ForCurrentProcess()->AppendSwitch(
      switches::kCloudManagementEnrollmentMandatory);

  ChromeBrowserMainRunner runner;
  EXPECT_EQ(chrome::RESULT_CODE_CLOUD_POLICY_ENROLLMENT_FAILED,
            runner.Initialize());
  // The vendor service was not started and no profile was made.
  EXPECT_EQ(nullptr, ToolService::GetInstance()->config());
  EXPECT_EQ(nullptr, runner.main_parts()->profile());
  bool loop_started = false;
  runner.main_parts()->SetMainLoopStartedCallback(
      base::BindOnce([](bool* started) { *started = true; }, &loop_started));
  // The callback is set although the start failed: Run() must return the same code without
  // entering the loop, which loop_started confirms below.
  EXPECT_EQ(chrome::RESULT_CODE_CLOUD_POLICY_ENROLLMENT_FAILED, runner.Run());
  runner.Shutdown();

  EXPECT_FALSE(loop_started);
  // Shutdown() still runs the stage after the loop when the start failed, and so reaches the
  // upgrade detector.
  EXPECT_TRUE(UpgradeDetector::GetInstance()->is_shut_down());
  EXPECT_FALSE(base::PathExists(config_path()));
  EXPECT_FALSE(base::PathExists(user_data_dir_.path().Append("Default")));
  EXPECT_FALSE(base::PathExists(user_data_dir_.path().Append("First Run")));
}

// The same token without the mandatory switch: enrollment fails again, but the start goes on and
// the vendor service gets its configuration.
TEST_F(VendorServiceMainPartsTest, OptionalEnrollmentFailureStartsBrowser) {
  base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
      switches::kCloudManagementEnrollmentToken, "T");
  ChromeBrowserMainRunner runner;
  EXPECT_EQ(chrome::RESULT_CODE_NORMAL_EXIT, runner.Initialize());
  EXPECT_NE(nullptr, ToolService::GetInstance()->config());
  // Shutdown() without Run() is allowed; the loop never ran here.
  runner.Shutdown();
}

TEST_F(VendorServiceMainPartsTest, FirstStartAndShutdownOrder) {
  ChromeBrowserMainRunner runner;
  // ASSERT rather than EXPECT, because the lines below dereference the profile, which a failed
  // start leaves null.
  ASSERT_EQ(chrome::RESULT_CODE_NORMAL_EXIT, runner.Initialize());
  EXPECT_NE(nullptr, ToolService::GetInstance()->config());

  Profile* profile = runner.main_parts()->profile();
  ASSERT_NE(nullptr, profile);
  EXPECT_EQ(user_data_dir_.path().Append("Default"), profile->GetPath());
  EXPECT_TRUE(profile->IsNewProfile());
  EXPECT_TRUE(profile->GetPrefs()->GetBoolean(kZuvFirstInit));
  EXPECT_TRUE(base::PathExists(user_data_dir_.path().Append("First Run")));
  // Exactly one entry is expected: the vendor's start page. Passing it through GURL gives the
  // normalized spelling, so the comparison does not depend on how the constant is written.
  EXPECT_EQ(std::vector<std::string>{"open " +
                                     GURL(zuv::ZuvDefaultStartupUrl).spec()},
            runner.main_parts()->startup_pages().Describe());

  // The shell's hook runs inside the loop and ends it.
  ChromeBrowserMainParts* parts = runner.main_parts();
  bool loop_started = false;
  // The quit closure is bound before the loop runs, which works because Initialize() has already
  // returned. Without the quit.Run() call, Run() would not return and the test would hang.
  parts->SetMainLoopStartedCallback(base::BindOnce(
      [](bool* started, base::RepeatingClosure quit) {
        *started = true;
        quit.Run();
      },
      &loop_started, parts->QuitClosure()));
  EXPECT_EQ(chrome::RESULT_CODE_NORMAL_EXIT, runner.Run());
  EXPECT_TRUE(loop_started);

  // When the upgrade detector shuts down, the vendor service has written its
  // state file and the thread pool still takes tasks.
  bool config_written = false;
  bool pool_running = false;
  // The callback is installed only now, after the start, and notes the state at the moment the
  // detector shuts down. The results go into locals, so runner.Shutdown() has to finish before
  // they are read.
  UpgradeDetector::GetInstance()->ResetForTesting(base::BindOnce(
      [](const base::FilePath& config, bool* written, bool* running) {
        *written = base::PathExists(config);
        *running = base::ThreadPool::PostTask(FROM_HERE, base::DoNothing());
      },
      config_path(), &config_written, &pool_running));
  runner.Shutdown();
  EXPECT_TRUE(config_written);
  EXPECT_TRUE(pool_running);
  EXPECT_TRUE(base::PathExists(
      user_data_dir_.path().Append("Default").Append("Preferences")));
}

TEST_F(VendorServiceMainPartsTest, SecondStartIsNotFirstRun) {
  {
    // No explicit Shutdown(): the runner's destructor does it at the end of this scope, before the
    // second runner is made.
    ChromeBrowserMainRunner runner;
    ASSERT_EQ(chrome::RESULT_CODE_NORMAL_EXIT, runner.Initialize());
  }
  // Stands in for a new process. Without this reset, the first start's cached answer of true would
  // be used again, although the sentinel now exists.
  first_run::ResetCachedSentinelDataForTesting();
  UpgradeDetector::GetInstance()->ResetForTesting(base::OnceClosure());
  // Declared before the second runner, so it is destroyed after that runner has shut down.
  base::ShadowingAtExitManager second_run;
  ChromeBrowserMainRunner runner;
  ASSERT_EQ(chrome::RESULT_CODE_NORMAL_EXIT, runner.Initialize());
  ASSERT_NE(nullptr, runner.main_parts()->profile());
  EXPECT_FALSE(runner.main_parts()->profile()->IsNewProfile());
}

}  // namespace
