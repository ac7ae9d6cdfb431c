/*
 * Runs the vendor service against local HTTPS servers and checks what each run leaves behind:
 * config.ini, the requests received and the state in memory. The fixture's Start() loads or makes
 * the identity, then lets the posted requests and their replies finish; PostMainMessageLoopRun()
 * afterwards writes the file, so tests read it after that call. The service is a singleton, and a
 * new at-exit scope gives a new instance, which is how one test goes through several runs. The two
 * shutdown tests build their own surroundings, because they need the report still queued or still
 * running when shutdown comes.
 */
#include "base/util_vorq/tool_service.h"

#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/at_exit.h"
#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/json/json_file_value_serializer.h"
#include "base/json/json_reader.h"
#include "base/test/path_snapshot.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/util_vorq/test/https_test_server.h"
#include "chrome/common/chrome_paths.h"
#include "gtest/gtest.h"
#include "services/preferences/tracked/device_id.h"

namespace {

using Utils::test::Answer;
using Utils::test::HttpsTestServer;

constexpr char kConfigPath[] = "/browser/c/config";
constexpr char kReportPath[] = "/browser/c/boostrap/report";

// Tells an identity made by the service from a stored one. The stored identities in ConfigStates,
// such as "abc-Def", must not have this form, or that test could not tell the two apart.
bool IsUpperHex32(const std::string& s) {
  if (s.size() != 32)
    return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
      return false;
  }
  return true;
}

// The exact bytes expected at shutdown: three-space indent, sorted keys and a final newline. The
// guid is inserted without JSON escaping, so pass plain text.
std::string FourLineConfig(const std::string& guid, bool flag) {
  return "{\n   \"guid\": \"" + guid +
         "\",\n   \"needUploadInstallInfo\": " + (flag ? "true" : "false") +
         "\n}\n";
}

// One browser run of the vendor service against local servers: a fresh
// singleton, user-data dir, thread pool and UI thread per test.
class ToolServiceTest : public testing::Test {
 protected:
  // EXPECT is used because ASSERT contains a return, which a constructor does not allow. The
  // servers are started before their addresses go into endpoints_.
  ToolServiceTest() {
    EXPECT_TRUE(primary_.Start());
    EXPECT_TRUE(backup_.Start());
    SetReplies(200, 200);
    endpoints_.emplace(primary_.base_url(), backup_.base_url(),
                       "https://web.test");
  }

  // The pool is stopped first, so that no worker is still sending to the local servers when the
  // built-in addresses come back.
  ~ToolServiceTest() override {
    env_.ShutdownThreadPool();
    endpoints_.reset();
  }

  // The statuses apply to the report alone; the configuration request gets 200 either way. The two
  // configuration bodies differ, so a logged body shows which server answered.
  void SetReplies(int primary_status, int backup_status) {
    primary_.SetReply(kReportPath, Answer(primary_status, "ok"));
    primary_.SetReply(kConfigPath, Answer(200, "{\"config\":1}"));
    backup_.SetReply(kReportPath, Answer(backup_status, "ok"));
    backup_.SetReply(kConfigPath, Answer(200, "{\"config\":2}"));
  }

  base::FilePath config_file() const {
    return user_data_.path().Append("config.ini");
  }
  void WriteConfig(const std::string& text) {
    ASSERT_TRUE(base::WriteFile(config_file(), text));
  }
  std::string ReadConfig() const {
    std::string text;
    base::ReadFileToString(config_file(), &text);
    return text;
  }

  ToolService* service() { return ToolService::GetInstance(); }

  // Start-up, then every task and reply to the end.
  void Start() {
    service()->PreProfileInit();
    // Runs the pool tasks and also their replies on this thread, so UploadInstallInfoCallback()
    // has already updated the flag when Start() returns.
    env_.RunUntilIdle();
  }

  size_t CountRequests(const HttpsTestServer& server,
                       const std::string& method,
                       const std::string& path_prefix) const {
    size_t n = 0;
    for (const auto& r : server.requests()) {
      // A prefix match, because the configuration request carries the identity as a query after
      // the path. rfind() with position 0 tests just the start of the target.
      if (r.method == method && r.target.rfind(path_prefix, 0) == 0)
        ++n;
    }
    return n;
  }
  size_t Posts(const HttpsTestServer& server) const {
    return CountRequests(server, "POST", kReportPath);
  }

  // nullopt stands for no configuration, a missing key or a value that is not a boolean. A loaded
  // configuration has to be a dictionary, since GetDict() aborts on any other type.
  std::optional<bool> FlagInMemory() {
    const base::Value* config = service()->config();
    return config ? config->GetDict().FindBool("needUploadInstallInfo")
                  : std::nullopt;
  }

  // Destroyed last, so the singleton outlives every task.
  base::ShadowingAtExitManager at_exit_;
  base::ScopedPathOverride user_data_{chrome::DIR_USER_DATA};
  // No hardware identifier unless a test provides one.
  ScopedMachineIdSourcesForTesting machine_id_{{}};
  HttpsTestServer primary_;
  HttpsTestServer backup_;
  std::optional<zuv::ScopedVorqEndpointsForTesting> endpoints_;
  // Declared last and so destroyed first: the task environment goes while the addresses, the
  // servers and the service still exist.
  base::test::TaskEnvironment env_;
};

TEST_F(ToolServiceTest, FirstStartMakesIdentityReportsAndWritesFourLines) {
  base::test::ScopedLogCapture log;
  Start();
  const std::string guid = service()->guid();
  EXPECT_TRUE(IsUpperHex32(guid)) << guid;
  EXPECT_EQ(Posts(primary_), 1u);
  EXPECT_EQ(Posts(backup_), 0u);
  EXPECT_EQ(FlagInMemory(), false);
  EXPECT_FALSE(base::PathExists(config_file()));  // Written at shutdown only.

  service()->PostMainMessageLoopRun();
  EXPECT_EQ(ReadConfig(), FourLineConfig(guid, false));

  const auto errors = log.messages(logging::LOGGING_ERROR);
  ASSERT_GE(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind("ToolService::PreProfileInit 0x", 0), 0u);
  EXPECT_EQ(errors[1], "LoadConfig begin");
  EXPECT_EQ(log.CountStartingWith("CreateUUID "), 1u);
  // The identity is made before either request is posted.
  const auto first_with = [&](const std::string& prefix) {
    return std::find_if(errors.begin(), errors.end(),
                        [&](const auto& m) { return m.rfind(prefix, 0) == 0; });
  };
  // Index 2 is the line right after "LoadConfig begin". The identity has to exist this early
  // because both requests carry it, as onlyKey in the configuration query and as uuid in the
  // report body.
  EXPECT_EQ(first_with("CreateUUID "), errors.begin() + 2);
  EXPECT_LT(first_with("CreateUUID "), first_with("[HttpLog] "));
}

// A file counts as usable when it parses to a dictionary with a non-empty string guid. That guid
// is then kept as it is, and a report is sent only if the flag is the boolean true; an absent or
// string flag means no report and is written back unchanged. Anything else, such as {"guid": 5} or
// a trailing comma, gives a new identity, one report and a fresh file.
TEST_F(ToolServiceTest, ConfigStates) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool new_identity;
    bool reports;
    // Expected file after shutdown; empty: the four-line form with the new
    // identity and a cleared flag.
    std::string written;
  } cases[] = {
      {"missing", std::nullopt, true, true, ""},
      {"empty file", "", true, true, ""},
      {"empty guid", R"({"guid": "", "needUploadInstallInfo": false})", true,
       true, ""},
      {"numeric guid", R"({"guid": 5})", true, true, ""},
      {"array top level", R"(["guid", "X"])", true, true, ""},
      {"trailing comma", R"({"guid": "KEEP",})", true, true, ""},
      {"flag absent", R"({"guid": "abc-Def"})", false, false,
       "{\n   \"guid\": \"abc-Def\"\n}\n"},
      {"flag as string", R"({"guid": "abc", "needUploadInstallInfo": "true"})",
       false, false,
       "{\n   \"guid\": \"abc\",\n   \"needUploadInstallInfo\": \"true\"\n}\n"},
      {"flag false", R"({"guid": "abc", "needUploadInstallInfo": false})",
       false, false, FourLineConfig("abc", false)},
      {"flag true", R"({"needUploadInstallInfo": true, "guid": "stored-1"})",
       false, true, FourLineConfig("stored-1", false)},
      {"comments",
       "// state\n{\"guid\": \"c1\", /* owed */ "
       "\"needUploadInstallInfo\": true}\n",
       false, true, FourLineConfig("c1", false)},
      {"extra keys kept and sorted",
       R"({"zeta": [1, "two"], "guid": "g", "Alpha": {"b": 1.5, "a": null},
           "needUploadInstallInfo": false})",
       false, false,
       "{\n   \"Alpha\": {\n      \"a\": null,\n      \"b\": 1.5\n   },\n"
       "   \"guid\": \"g\",\n   \"needUploadInstallInfo\": false,\n"
       "   \"zeta\": [ 1, \"two\" ]\n}\n"},
      {"byte-order mark",
       "\xEF\xBB\xBF{\"guid\": \"bom-id\", \"needUploadInstallInfo\": false}",
       false, false, FourLineConfig("bom-id", false)},
      {"empty containers and nested lists",
       R"({"guid": "g", "d": {}, "l": [], "n": [[], [{}], {"x": []}]})", false,
       false,
       "{\n   \"d\": {\n   },\n   \"guid\": \"g\",\n   \"l\": [  ],\n"
       "   \"n\": [ [  ], [ {\n   } ], {\n      \"x\": [  ]\n   } ]\n}\n"},
      {"doubles",
       R"({"guid": "g", "a": 3e9, "b": 1E21, "c": 0.1, "d": -2.50,
           "e": 1e-7, "f": 0.000001, "g": 12345678901234567890, "h": 1.0})",
       false, false,
       "{\n   \"a\": 3000000000.0,\n   \"b\": 1e+21,\n   \"c\": 0.1,\n"
       "   \"d\": -2.5,\n   \"e\": 1e-7,\n   \"f\": 0.000001,\n"
       "   \"g\": 12345678901234567000.0,\n   \"guid\": \"g\",\n"
       "   \"h\": 1.0\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    base::ShadowingAtExitManager run_scope;  // A fresh service per run.
    // The previous row's shutdown wrote this file, so it has to go before the next state is set
    // up.
    base::DeleteFile(config_file());
    if (c.file)
      WriteConfig(*c.file);
    primary_.ClearRequests();

    Start();
    const std::string guid = service()->guid();
    EXPECT_EQ(IsUpperHex32(guid), c.new_identity) << guid;
    EXPECT_EQ(Posts(primary_), c.reports ? 1u : 0u);
    EXPECT_EQ(CountRequests(primary_, "GET", kConfigPath), 1u);
    service()->PostMainMessageLoopRun();
    // Compared byte for byte, so number formatting counts too. In the "doubles" row 3e9 comes back
    // as 3000000000.0 and stays a double when read again, while 12345678901234567890 does not fit
    // an integer value, is held as a double and comes back as 12345678901234567000.0.
    EXPECT_EQ(ReadConfig(),
              c.written.empty() ? FourLineConfig(guid, false) : c.written);
  }
}

// A config.ini that exists but cannot be read is never written over; the run
// goes on with a new identity in memory. None of these blocks start-up.
TEST_F(ToolServiceTest, UnreadableConfigIsLeftAsItIs) {
  const base::FilePath path = config_file();
  const std::string stored = FourLineConfig("stored", false);
  const struct {
    const char* name;
    std::function<bool()> make;
  } cases[] = {
      {"no permission",
       [&] {
         return base::WriteFile(path, stored) &&
                chmod(path.value().c_str(), 0) == 0;
       }},
      {"I/O error",
       [&] { return symlink("/proc/self/mem", path.value().c_str()) == 0; }},
      {"FIFO", [&] { return mkfifo(path.value().c_str(), 0600) == 0; }},
      {"directory",
       [&] {
         return base::CreateDirectory(path) &&
                base::WriteFile(path.Append("inside"), stored);
       }},
      {"device",
       [&] { return symlink("/dev/zero", path.value().c_str()) == 0; }},
      {"too large",
       [&] {
         std::string big = R"({"guid": "big", "pad": ")";
         // Padding goes inside the still open "pad" string, so the JSON stays valid. kMaxFileSize
         // - 1 characters plus the two closing ones make kMaxFileSize + 1, one byte over the
         // bound.
         big.resize(JSONFileValueDeserializer::kMaxFileSize - 1, 'x');
         return base::WriteFile(path, big + "\"}");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string_view(c.name) == "no permission" && geteuid() == 0)
      continue;  // Root reads it anyway.
    base::ShadowingAtExitManager run_scope;
    // The case before may have left a directory or a link here, which is why the removal is
    // recursive; for a link it removes the link and not its target.
    ASSERT_TRUE(base::DeletePathRecursively(path));
    ASSERT_TRUE(c.make());
    const std::string before = base::test::SnapshotPath(path);
    primary_.ClearRequests();

    Start();
    EXPECT_TRUE(IsUpperHex32(service()->guid())) << service()->guid();
    EXPECT_EQ(Posts(primary_), 1u);
    service()->PostMainMessageLoopRun();
    EXPECT_EQ(base::test::SnapshotPath(path), before);
    // Writing goes through a temporary file that is then renamed, so its absence shows that no
    // half-done write was left beside the path.
    EXPECT_FALSE(
        base::PathExists(base::ImportantFileWriter::TempPathFor(path)));
  }

  // A file of exactly the bound is read.
  base::ShadowingAtExitManager run_scope;
  std::string big = R"({"guid": "big", "pad": ")";
  // kMaxFileSize - 2 characters plus the two closing ones give exactly kMaxFileSize.
  big.resize(JSONFileValueDeserializer::kMaxFileSize - 2, 'x');
  ASSERT_TRUE(base::WriteFile(path, big + "\"}"));
  Start();
  EXPECT_EQ(service()->guid(), "big");
}

TEST_F(ToolServiceTest, HardwareIdentifierLosesDashesKeepsCase) {
  const base::FilePath hw = user_data_.path().Append("product_uuid");
  ASSERT_TRUE(base::WriteFile(hw, "4c4C4544-0042-3510-8052-b4c04f4e3232\n"));
  // Replaces the fixture's empty source list for this test. The file's trailing newline must not
  // reach the identity, and the log keeps the dashed form while guid() has the dashes removed.
  ScopedMachineIdSourcesForTesting sources({hw});
  base::test::ScopedLogCapture log;
  Start();
  EXPECT_EQ(service()->guid(), "4c4C4544004235108052b4c04f4e3232");
  EXPECT_TRUE(log.Contains("CreateUUID 4c4C4544-0042-3510-8052-b4c04f4e3232"));
}

TEST_F(ToolServiceTest, RandomIdentityIsUpperCaseVersion4) {
  base::test::ScopedLogCapture log;
  Start();
  const std::string guid = service()->guid();
  ASSERT_TRUE(IsUpperHex32(guid));
  // The version digit of a UUID is at index 14 in the dashed form; two dashes come before it, so
  // it is at index 12 here. The log line is checked for the dashed form: 11 characters of
  // "CreateUUID " plus 36, with the first dash 8 characters in.
  EXPECT_EQ(guid[12], '4');
  const auto created = log.messages(logging::LOGGING_ERROR);
  bool dashed = false;
  for (const auto& m : created) {
    if (m.rfind("CreateUUID ", 0) == 0)
      dashed = m.size() == 11 + 36 && m[11 + 8] == '-';
  }
  EXPECT_TRUE(dashed);
}

// The backup is tried after a 502 or a refused connection; the other failures listed, redirects
// included, end the report at the primary. Status 200 gives result 0, otherwise the result is the
// last attempt's code: 502 then 200 gives 0, 503 gives 503 without asking the backup. kRefused
// marks a closed port in the table and is also the result expected in the last row, where the
// backup count is 0 because nothing could reach that server.
TEST_F(ToolServiceTest, ReportFailover) {
  constexpr int kRefused = -7;
  struct Case {
    int primary;  // HTTP status, or kRefused for a closed port.
    int backup;
    int result;
    size_t primary_posts;
    size_t backup_posts;
  } cases[] = {
      {200, 200, 0, 1, 0},      {502, 200, 0, 1, 1},
      {kRefused, 200, 0, 0, 1}, {503, 200, 503, 1, 0},
      {502, 502, 502, 1, 1},    {301, 200, 301, 1, 0},
      {302, 200, 302, 1, 0},    {500, 200, 500, 1, 0},
      {404, 200, 404, 1, 0},    {502, kRefused, -7, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.primary << " then " << c.backup);
    base::ShadowingAtExitManager run_scope;
    base::DeleteFile(config_file());
    primary_.ClearRequests();
    backup_.ClearRequests();
    SetReplies(c.primary, c.backup);
    const std::string closed = Utils::test::ClosedLoopbackUrl();
    endpoints_.reset();
    endpoints_.emplace(c.primary == kRefused ? closed : primary_.base_url(),
                       c.backup == kRefused ? closed : backup_.base_url(),
                       "https://web.test");

    EXPECT_EQ(service()->UploadInstallInfo("ID"), c.result);
    EXPECT_EQ(Posts(primary_), c.primary_posts);
    EXPECT_EQ(Posts(backup_), c.backup_posts);

    // Through the real start-up: only result 0 clears the flag.
    primary_.ClearRequests();
    backup_.ClearRequests();
    Start();
    // A failed report stays owed: with 503 the flag is still true in memory and in the file, and a
    // start that reads true sends the report again, as the "flag true" row of ConfigStates shows.
    EXPECT_EQ(FlagInMemory(), c.result != 0);
    service()->PostMainMessageLoopRun();
    EXPECT_EQ(ReadConfig(), FourLineConfig(service()->guid(), c.result != 0));
  }
}

TEST_F(ToolServiceTest, ReportBodyAndHeaders) {
  WriteConfig(R"({"guid": "ABCDEF0123456789ABCDEF0123456789",
                  "needUploadInstallInfo": true})");
  // The 502 makes the service go on to the backup, so one start shows that both servers get the
  // same body and headers.
  SetReplies(502, 200);
  Start();
  const auto first = primary_.requests();
  const auto second = backup_.requests();
  const char kBody[] =
      "{\n"
      "   \"browserVersion\": \"125.0.6422.142\",\n"
      "   \"os\": \"MacOS\",\n"
      "   \"statusCode\": 0,\n"
      "   \"type\": \"0\",\n"
      "   \"uuid\": \"ABCDEF0123456789ABCDEF0123456789\"\n"
      "}\n";
  for (const auto* requests : {&first, &second}) {
    // Without this a server that received no report would pass, because the loop skips requests
    // other than POST.
    bool found = false;
    for (const auto& r : *requests) {
      if (r.method != "POST")
        continue;
      found = true;
      EXPECT_EQ(r.target, kReportPath);
      EXPECT_EQ(r.body, kBody);
      EXPECT_EQ(r.header("Content-Type"), "text/plain");
      EXPECT_EQ(r.header("User-Agent"), "Vrosk");
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(ToolServiceTest, ConfigurationRequestGoesToPrimaryOnly) {
  WriteConfig(R"({"guid": "abc-DEF"})");
  {
    base::test::ScopedLogCapture log;
    Start();
    const auto gets = primary_.requests();
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].method, "GET");
    EXPECT_EQ(gets[0].target, "/browser/c/config?onlyKey=abc-DEF");
    EXPECT_EQ(gets[0].header("User-Agent"), "Vrosk");
    EXPECT_TRUE(log.Contains("DownloadConfigFromServer res:{\"config\":1}"));
  }

  // The primary down: the backup is not asked, nothing follows the tag.
  base::ShadowingAtExitManager run_scope;
  const std::string closed = Utils::test::ClosedLoopbackUrl();
  endpoints_.reset();
  endpoints_.emplace(closed, backup_.base_url(), "https://web.test");
  base::test::ScopedLogCapture log;
  Start();
  // The count was not cleared, so it covers both runs. No shutdown came between them: config.ini
  // still has no flag, no report is owed, and a request here could only be the configuration one.
  EXPECT_EQ(backup_.request_count(), 0u);
  EXPECT_TRUE(log.Contains("DownloadConfigFromServer res:"));
}

// The JSON escapes become a real carriage return and line feed in the identity. Left unescaped in
// a query, "&" would begin another parameter and "#" would cut off the rest; they must arrive as
// %26 and %23, both in the request and in the feedback address.
TEST_F(ToolServiceTest, StoredIdentityIsEscapedInRequests) {
  WriteConfig(R"({"guid": "x&onlyKey=evil#frag\r\n"})");
  Start();
  const auto requests = primary_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target,
            "/browser/c/config?onlyKey=x%26onlyKey%3Devil%23frag%0D%0A");
  EXPECT_EQ(zuv::GetProblemFeedBackUrl(),
            "https://web.test/help/?token=&onlyKey=x%26onlyKey%3Devil%23frag"
            "%0D%0A&version=125.0.6422.142&comSystem=MacOS&coreVer=10.15"
            "&comBit=1");
}

TEST_F(ToolServiceTest, FeedbackUrl) {
  // Before start-up the identity is empty.
  EXPECT_EQ(zuv::GetProblemFeedBackUrl(),
            "https://web.test/help/?token=&onlyKey=&version=125.0.6422.142"
            "&comSystem=MacOS&coreVer=10.15&comBit=1");
  WriteConfig(R"({"guid": "0123456789abcdef0123456789ABCDEF"})");
  // The address was already built once with an empty identity, so the next call shows that the
  // result is not kept from the first.
  Start();
  const std::string url = zuv::GetProblemFeedBackUrl();
  EXPECT_EQ(url,
            "https://web.test/help/?token=&onlyKey="
            "0123456789abcdef0123456789ABCDEF&version=125.0.6422.142"
            "&comSystem=MacOS&coreVer=10.15&comBit=1");
  EXPECT_EQ(zuv::GetProblemFeedBackUrl(), url);
  EXPECT_EQ(zuv::GetWebBaseURL(), "https://web.test");
}

TEST(ToolServiceEndpointsTest, BuiltInHosts) {
  const auto& hosts = zuv::GetVorqBaseHostVector();
  ASSERT_EQ(hosts.size(), 2u);
  EXPECT_EQ(hosts[0], zuv::kVorqBaseURL);
  EXPECT_EQ(hosts[1], zuv::kVorqBaseURLBakup);
  EXPECT_EQ(&hosts, &zuv::GetVorqBaseHostVector());
  EXPECT_EQ(hosts[0].rfind("https://", 0), 0u);
  // The search starts at index 6 to pass over the colon of "https:" at index 5. The primary
  // therefore names no port, while the backup ends in an explicit ":443".
  EXPECT_EQ(hosts[0].find(':', 6), std::string::npos);
  EXPECT_EQ(hosts[1].substr(hosts[1].size() - 4), ":443");
  EXPECT_EQ(zuv::GetWebBaseURL(), zuv::kWebBaseURL);
}

// No configuration has been loaded, so shutdown has nothing to write and must not create a file.
TEST_F(ToolServiceTest, ShutdownWithoutStartWritesNothing) {
  service()->PostMainMessageLoopRun();
  EXPECT_FALSE(base::PathExists(config_file()));
}

// A report that has not started when shutdown comes is dropped; the file
// keeps the report owed.
TEST(ToolServiceShutdownTest, QueuedReportIsDropped) {
  base::ShadowingAtExitManager at_exit;
  base::ScopedPathOverride user_data(chrome::DIR_USER_DATA);
  ScopedMachineIdSourcesForTesting machine_id({});
  HttpsTestServer server;
  ASSERT_TRUE(server.Start());
  server.SetReply(kReportPath, Answer(200, "ok"));
  zuv::ScopedVorqEndpointsForTesting endpoints(
      server.base_url(), server.base_url(), "https://web.test");
  base::test::TaskEnvironment env(
      base::test::TaskEnvironment::ThreadPoolExecutionMode::QUEUED);

  ToolService* service = ToolService::GetInstance();
  service->PreProfileInit();
  // Shutdown writes the file while the report is still queued, hence the flag true below. Stopping
  // the pool then drops the queued tasks, and RunUntilIdle() would deliver any reply there was;
  // the server sees no request, and the next start finds the report still owed.
  service->PostMainMessageLoopRun();
  env.ShutdownThreadPool();
  env.RunUntilIdle();

  EXPECT_EQ(server.request_count(), 0u);
  std::string text;
  ASSERT_TRUE(
      base::ReadFileToString(user_data.path().Append("config.ini"), &text));
  EXPECT_EQ(text, FourLineConfig(service->guid(), true));
}

// A report that is running at shutdown is waited for; its reply, after the
// file was written, changes memory only.
TEST(ToolServiceShutdownTest, RunningReportIsWaitedFor) {
  base::ShadowingAtExitManager at_exit;
  base::ScopedPathOverride user_data(chrome::DIR_USER_DATA);
  ScopedMachineIdSourcesForTesting machine_id({});

  std::mutex lock;
  std::condition_variable changed;
  bool received = false;
  bool release = false;
  httplib::SSLServer server(VEXO_SOURCE_DIR "/testing/data/certs/ok.pem",
                            VEXO_SOURCE_DIR "/testing/data/certs/ok.key");
  // Holds the report open: it announces the arrival through `received`, then waits for `release`.
  // Both flags are guarded by `lock` and tested in the wait conditions, so a notification sent
  // before the wait begins is not lost.
  server.Post(kReportPath, [&](const httplib::Request&, httplib::Response& r) {
    std::unique_lock<std::mutex> hold(lock);
    received = true;
    changed.notify_all();
    changed.wait(hold, [&] { return release; });
    r.status = 200;
  });
  server.Get(kConfigPath, [](const httplib::Request&, httplib::Response& r) {
    r.status = 200;
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string base = "https://127.0.0.1:" + std::to_string(port);
  zuv::ScopedVorqEndpointsForTesting endpoints(base, base, "https://web.test");

  {
    base::test::TaskEnvironment env;
    ToolService* service = ToolService::GetInstance();
    service->PreProfileInit();
    {
      std::unique_lock<std::mutex> hold(lock);
      // Makes sure the report has reached the server, and so is running and not just queued,
      // before shutdown starts.
      changed.wait(hold, [&] { return received; });
    }
    service->PostMainMessageLoopRun();
    std::string text;
    ASSERT_TRUE(
        base::ReadFileToString(user_data.path().Append("config.ini"), &text));
    EXPECT_EQ(text, FourLineConfig(service->guid(), true));

    // ShutdownThreadPool() blocks this thread until the report ends, so another thread has to
    // release the handler. It is started after the file check, which keeps the report from
    // finishing before the write.
    std::thread releaser([&] {
      std::lock_guard<std::mutex> hold(lock);
      release = true;
      changed.notify_all();
    });
    env.ShutdownThreadPool();  // Returns once the report has finished.
    releaser.join();
    env.RunUntilIdle();  // The reply arrives after the write.

    // Memory and file now differ: the reply cleared the flag after the file had been written with
    // true. The report will therefore be sent once more at the next start, although the server has
    // accepted it.
    EXPECT_EQ(service->config()->GetDict().FindBool("needUploadInstallInfo"),
              false);
    ASSERT_TRUE(
        base::ReadFileToString(user_data.path().Append("config.ini"), &text));
    EXPECT_EQ(text, FourLineConfig(service->guid(), true));
  }
  // stop() makes listen_after_bind() return; the join must follow, since destroying a joinable
  // thread ends the process.
  server.stop();
  serving.join();
}

}  // namespace
