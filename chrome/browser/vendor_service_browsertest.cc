// The vendor service through real browser starts and shutdowns in-process,
// against local HTTPS vendor servers.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "base/at_exit.h"
#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/location.h"
#include "base/path_service.h"
#include "base/task/single_thread_task_runner.h"
#include "base/test/scoped_path_override.h"
#include "base/util_vorq/test/https_test_server.h"
#include "base/util_vorq/tool_service.h"
#include "base/values.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/chrome_browser_main_runner.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/upgrade_detector/upgrade_detector.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_result_codes.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "gtest/gtest.h"

namespace {

using Utils::test::Answer;
using Utils::test::HttpsTestServer;

constexpr char kReportPath[] = "/browser/c/boostrap/report";
constexpr char kConfigPath[] = "/browser/c/config";
constexpr auto kNetworkDeadline = std::chrono::seconds(60);

size_t CountRequests(const HttpsTestServer& server, std::string_view path) {
  size_t count = 0;
  for (const HttpsTestServer::Request& request : server.requests()) {
    // Compares the target only up to its '?', so "/browser/c/config?onlyKey=1" counts for
    // kConfigPath. Without a '?', find() returns npos and substr() keeps the whole target.
    if (std::string_view(request.target).substr(0, request.target.find('?')) ==
        path) {
      ++count;
    }
  }
  return count;
}

// The report's reply has cleared the owed flag in memory.
bool ReportAccepted() {
  // Both a null configuration and a missing key count as not accepted, because an empty optional
  // is not equal to one that holds false.
  const base::Value* config = ToolService::GetInstance()->config();
  return config && config->GetDict().FindBool("needUploadInstallInfo") ==
                       std::optional<bool>(false);
}

// What one browser run left in the vendor service before its shutdown.
struct RunState {
  std::string guid;
  // Empty if there was no configuration or no such key; true while the report still has to be
  // sent.
  std::optional<bool> report_owed;
  bool profile_was_new = false;
};

// Each test has its own user-data directory and two servers, and may start the browser more than
// once against them. What one RunBrowser() call leaves in the directory is what the next one
// finds, so a second call acts as a later start of the same installation.
class VendorServiceBrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user_data_dir_.CreateUniqueTempDir());
    for (HttpsTestServer* server : {&primary_, &backup_}) {
      // By default both servers accept everything. A test that needs a refusal replaces the reply
      // before it calls RunBrowser().
      server->SetReply(kReportPath, Answer(200, "ok"));
      server->SetReply(kConfigPath, Answer(200, "{}"));
      ASSERT_TRUE(server->Start());
    }
  }

  // One browser start with the vendor service at |primary| and |backup|:
  // the main loop runs until |done| holds (checked on the UI thread), then
  // |before_quit| gets the start-up profile and the browser shuts down.
  RunState RunBrowser(const std::string& primary,
                      const std::string& backup,
                      std::function<bool()> done,
                      std::function<void(Profile*)> before_quit = nullptr) {
    // First-run detection and the upgrade detector keep state for the whole process, so what an
    // earlier run left there has to be reset before the browser starts again.
    first_run::ResetCachedSentinelDataForTesting();
    UpgradeDetector::GetInstance()->ResetForTesting(base::OnceClosure());
    // Singletons created during this run end with this object, so the next run builds a new vendor
    // service that has to read its state from disk. It is declared before the runner and the
    // overrides and is therefore destroyed after them.
    base::ShadowingAtExitManager at_exit;
    base::test::ScopedCommandLine command_line;
    base::ScopedPathOverride user_data_dir(chrome::DIR_USER_DATA,
                                           user_data_dir_.GetPath());
    zuv::ScopedVorqEndpointsForTesting endpoints(primary, backup, primary);

    RunState state;
    ChromeBrowserMainRunner runner;
    // ASSERT_ macros need a function that returns void, so a failure is only recorded here.
    // Without a profile the main loop is skipped, but the state is still collected and the runner
    // shut down.
    EXPECT_EQ(chrome::RESULT_CODE_NORMAL_EXIT, runner.Initialize());
    ChromeBrowserMainParts* parts = runner.main_parts();
    if (Profile* profile = parts->profile()) {
      state.profile_was_new = profile->IsNewProfile();
      done_ = std::move(done);
      // The limit covers this run's main loop only; each RunBrowser() call starts a new one.
      deadline_ = std::chrono::steady_clock::now() + kNetworkDeadline;
      quit_ = parts->QuitClosure();
      // Unretained() relies on the fixture outliving the runner, which is local to this call.
      parts->SetMainLoopStartedCallback(base::BindOnce(
          &VendorServiceBrowserTest::Poll, base::Unretained(this)));
      EXPECT_EQ(chrome::RESULT_CODE_NORMAL_EXIT, runner.Run());
      // The loop has ended but Shutdown() has not begun, so the profile still exists and a
      // preference set here can be saved with it.
      if (before_quit)
        before_quit(profile);
    }
    // Reads the service's values in memory before the shutdown; tests compare them with what the
    // file holds afterwards.
    const ToolService* service = ToolService::GetInstance();
    state.guid = service->guid();
    if (const base::Value* config = service->config())
      state.report_owed = config->GetDict().FindBool("needUploadInstallInfo");
    runner.Shutdown();
    return state;
  }

  // Until the report is accepted and the configuration was asked for.
  std::function<bool()> ReportAcceptedAndConfigAsked() {
    // The two halves differ: the configuration request counts as soon as the server has received
    // it, the report only once the browser has handled its reply. Waiting for both keeps the run
    // from ending while either is outstanding.
    return [this] {
      return CountRequests(primary_, kConfigPath) > 0 && ReportAccepted();
    };
  }

  // Gives nullopt both for a file that cannot be read and for text that is not valid JSON.
  std::optional<base::Value> ReadJson(const base::FilePath& path) const {
    std::string text;
    if (!base::ReadFileToString(path, &text))
      return std::nullopt;
    return base::JSONReader::Read(text);
  }

  std::string ReadConfigText() const {
    std::string text;
    base::ReadFileToString(config_path(), &text);
    return text;
  }

  // Looks at the file, not at the service, so it shows what outlasted the shutdown, where
  // RunState::report_owed shows the value in memory before it.
  std::optional<bool> ReportOwedInFile() const {
    std::optional<base::Value> config = ReadJson(config_path());
    if (!config || !config->is_dict())
      return std::nullopt;
    return config->GetDict().FindBool("needUploadInstallInfo");
  }

  base::FilePath config_path() const {
    return user_data_dir_.GetPath().Append("config.ini");
  }

  base::FilePath default_prefs_path() const {
    return user_data_dir_.GetPath().Append("Default").Append("Preferences");
  }

  base::ScopedTempDir user_data_dir_;
  HttpsTestServer primary_;
  HttpsTestServer backup_;

 private:
  // Runs as a task on the main loop and posts itself again until the condition holds or time is
  // up. Returning to the loop between checks lets the browser's own tasks run; a blocking wait
  // here would hold them up. The condition is tested before the deadline, so one that is met late
  // still passes.
  void Poll() {
    if (done_()) {
      quit_.Run();
      return;
    }
    if (std::chrono::steady_clock::now() > deadline_) {
      ADD_FAILURE() << "the vendor requests did not finish in time";
      // Quits after a timeout as well, so that Run() returns and the browser is shut down in
      // order.
      quit_.Run();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&VendorServiceBrowserTest::Poll,
                                  base::Unretained(this)));
  }

  std::function<bool()> done_;
  std::chrono::steady_clock::time_point deadline_;
  base::RepeatingClosure quit_;
};

TEST_F(VendorServiceBrowserTest, FirstAndSecondStart) {
  const RunState first = RunBrowser(
      primary_.base_url(), backup_.base_url(), ReportAcceptedAndConfigAsked(),
      [](Profile* profile) {
        // Stands for a change by the user, which the second start must find again.
        profile->GetPrefs()->SetString(prefs::kHomePage, "https://mine.test/");
      });

  ASSERT_EQ(32u, first.guid.size());
  EXPECT_TRUE(first.profile_was_new);
  EXPECT_EQ(std::optional<bool>(false), first.report_owed);
  const std::vector<HttpsTestServer::Request> requests = primary_.requests();
  ASSERT_EQ(2u, requests.size());
  for (const HttpsTestServer::Request& request : requests) {
    // Requests are told apart by target, not by position, so the test does not depend on which
    // arrives first.
    if (request.target == kReportPath) {
      EXPECT_EQ("POST", request.method);
      std::optional<base::Value> body = base::JSONReader::Read(request.body);
      ASSERT_TRUE(body && body->is_dict());
      EXPECT_EQ(first.guid, *body->GetDict().FindString("uuid"));
    } else {
      EXPECT_EQ("GET", request.method);
      EXPECT_EQ(std::string(kConfigPath) + "?onlyKey=" + first.guid,
                request.target);
    }
  }
  EXPECT_EQ(0u, backup_.request_count());
  // Comparing the whole text pins the key order and the indentation, and shows that nothing else
  // was stored.
  EXPECT_EQ("{\n   \"guid\": \"" + first.guid +
                "\",\n   \"needUploadInstallInfo\": false\n}\n",
            ReadConfigText());
  std::optional<base::Value> prefs = ReadJson(default_prefs_path());
  ASSERT_TRUE(prefs && prefs->is_dict());
  const base::Value* first_init =
      prefs->GetDict().FindByDottedPath(kZuvFirstInit);
  ASSERT_TRUE(first_init);
  EXPECT_EQ(base::Value(true), *first_init);

  // Second start: the configuration request only, with the same identity,
  // and the profile keeps what the user changed.
  primary_.ClearRequests();
  // Waits for the configuration request alone: with the flag already saved as false,
  // ReportAccepted() would not show that this start had done anything.
  const RunState second =
      RunBrowser(primary_.base_url(), backup_.base_url(),
                 [this] { return CountRequests(primary_, kConfigPath) > 0; });
  EXPECT_EQ(first.guid, second.guid);
  EXPECT_FALSE(second.profile_was_new);
  EXPECT_EQ(std::optional<bool>(false), second.report_owed);
  EXPECT_EQ(0u, CountRequests(primary_, kReportPath));
  EXPECT_EQ(1u, CountRequests(primary_, kConfigPath));
  EXPECT_EQ(0u, backup_.request_count());
  EXPECT_EQ("{\n   \"guid\": \"" + first.guid +
                "\",\n   \"needUploadInstallInfo\": false\n}\n",
            ReadConfigText());
  prefs = ReadJson(default_prefs_path());
  ASSERT_TRUE(prefs && prefs->is_dict());
  EXPECT_EQ("https://mine.test/", *prefs->GetDict().FindString("homepage"));
  EXPECT_EQ(base::Value(true),
            *prefs->GetDict().FindByDottedPath(kZuvFirstInit));
}

TEST_F(VendorServiceBrowserTest, PrimaryDownReportGoesToBackup) {
  const std::string closed_primary = Utils::test::ClosedLoopbackUrl();
  // |primary_| takes no part in this run, so its request count stays zero. Waiting for a
  // configuration request there would end at the deadline.
  const RunState run =
      RunBrowser(closed_primary, backup_.base_url(), &ReportAccepted);
  EXPECT_EQ(std::optional<bool>(false), run.report_owed);
  EXPECT_EQ(1u, CountRequests(backup_, kReportPath));
  // The configuration request never goes to the backup.
  EXPECT_EQ(0u, CountRequests(backup_, kConfigPath));
  EXPECT_EQ(std::optional<bool>(false), ReportOwedInFile());
}

TEST_F(VendorServiceBrowserTest, RefusedReportIsSentAgainAtNextStart) {
  // Both servers refuse, so the flag would stay true whichever of them got the report; the request
  // counts below tell which one did.
  for (HttpsTestServer* server : {&primary_, &backup_})
    server->SetReply(kReportPath, Answer(503));
  // Waits for the requests to arrive, not for acceptance, which cannot come while both servers
  // answer 503.
  const RunState refused =
      RunBrowser(primary_.base_url(), backup_.base_url(), [this] {
        return CountRequests(primary_, kReportPath) > 0 &&
               CountRequests(primary_, kConfigPath) > 0;
      });
  EXPECT_EQ(std::optional<bool>(true), refused.report_owed);
  // A 503 ends the report at the primary.
  EXPECT_EQ(1u, CountRequests(primary_, kReportPath));
  EXPECT_EQ(0u, backup_.request_count());
  EXPECT_EQ(std::optional<bool>(true), ReportOwedInFile());

  primary_.SetReply(kReportPath, Answer(200));
  // Drops the refused attempt, so that the count of one below belongs to the second start alone.
  primary_.ClearRequests();
  const RunState accepted = RunBrowser(primary_.base_url(), backup_.base_url(),
                                       ReportAcceptedAndConfigAsked());
  // An unchanged identity shows that the second start loaded the stored one.
  EXPECT_EQ(refused.guid, accepted.guid);
  EXPECT_FALSE(accepted.profile_was_new);
  EXPECT_EQ(1u, CountRequests(primary_, kReportPath));
  EXPECT_EQ(std::optional<bool>(false), ReportOwedInFile());
}

}  // namespace
