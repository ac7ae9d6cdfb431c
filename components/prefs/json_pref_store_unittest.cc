/*
 * Tests the JSON store both directly and beneath a PrefService, against real files in a temporary
 * directory. A restart is played by destroying one service, which writes its changes, and creating
 * another on the same path. Tests without a TaskEnvironment have no task runner, so their writes
 * come from CommitPendingWrite or a destructor; the last two tests cover the posted task. Log
 * captures surround the cases that are expected to log errors.
 */
#include "components/prefs/json_pref_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "gtest/gtest.h"

namespace {

constexpr char kRestore[] = "session.restore_on_startup";
constexpr char kUrls[] = "session.startup_urls";
constexpr char kHomePage[] = "homepage";
constexpr char kShowHome[] = "browser.show_home_button";

class JsonPrefStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    path_ = temp_dir_.GetPath().Append("Preferences");
  }

  // Reads the file at path_ during construction, so a test must prepare the file first. The
  // registered defaults differ from 0, false and the empty string or list, which lets a test tell
  // a default from the fallback of a failed read.
  std::unique_ptr<PrefService> CreateService() {
    auto registry = std::make_unique<PrefRegistrySimple>();
    registry->RegisterIntegerPref(kRestore, 4);
    base::Value::List urls;
    urls.Append("https://start.example");
    registry->RegisterListPref(kUrls, std::move(urls));
    registry->RegisterStringPref(kHomePage, "https://home.example/");
    registry->RegisterBooleanPref(kShowHome, true);
    return std::make_unique<PrefService>(
        std::move(registry), std::make_unique<JsonPrefStore>(path_), nullptr);
  }

  std::string ReadFile() {
    std::string contents;
    EXPECT_TRUE(base::ReadFileToString(path_, &contents));
    return contents;
  }

  base::ScopedTempDir temp_dir_;
  base::FilePath path_;
};

TEST_F(JsonPrefStoreTest, MissingFileMeansNewStore) {
  auto prefs = CreateService();
  EXPECT_EQ(PrefService::INITIALIZATION_STATUS_CREATED_NEW_PREF_STORE,
            prefs->GetInitializationStatus());
  EXPECT_EQ(4, prefs->GetInteger(kRestore));
  prefs.reset();
  // Nothing changed, so nothing is written.
  EXPECT_FALSE(base::PathExists(path_));
}

TEST_F(JsonPrefStoreTest, WritesNestedByDottedPath) {
  JsonPrefStore store(path_);
  EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_NO_FILE, store.ReadPrefs());
  store.SetValue(kRestore, base::Value(4));
  store.SetValue(kHomePage, base::Value("https://home.example/"));
  store.SetValue("session.startup_urls", base::Value(base::Value::List()));
  EXPECT_TRUE(store.HasPendingWrite());
  store.CommitPendingWrite();
  EXPECT_FALSE(store.HasPendingWrite());
  // The keys come out sorted, not in the order they were set: "homepage" precedes "session"
  // although the session value was set first.
  EXPECT_EQ(
      R"({"homepage":"https://home.example/","session":{"restore_on_startup":4,)"
      R"("startup_urls":[]}})",
      ReadFile());
}

TEST_F(JsonPrefStoreTest, RestartKeepsValuesAndUserDefaultDistinction) {
  {
    auto prefs = CreateService();
    prefs->SetInteger(kRestore, 1);
    // An empty list is a user value of its own and must hide the default list, which has one
    // entry.
    prefs->SetList(kUrls, base::Value::List());
    // Equal to the default, still stored as the user's value.
    prefs->SetBoolean(kShowHome, true);
  }
  auto prefs = CreateService();
  EXPECT_EQ(PrefService::INITIALIZATION_STATUS_SUCCESS,
            prefs->GetInitializationStatus());
  EXPECT_EQ(1, prefs->GetInteger(kRestore));
  EXPECT_TRUE(prefs->GetList(kUrls).empty());
  EXPECT_TRUE(prefs->HasPrefPath(kUrls));
  EXPECT_TRUE(prefs->HasPrefPath(kShowHome));
  EXPECT_FALSE(prefs->HasPrefPath(kHomePage));
  // No user value was stored for this one, so the registered default shows through.
  EXPECT_TRUE(prefs->FindPreference(kHomePage)->IsDefaultValue());
  EXPECT_EQ("https://home.example/", prefs->GetString(kHomePage));

  prefs->ClearPref(kRestore);
  // The old service has to go before the new one is created: its destructor writes the removal
  // that the new one must read. Assigning directly would build the new service first, from the old
  // file.
  prefs.reset();
  prefs = CreateService();
  EXPECT_FALSE(prefs->HasPrefPath(kRestore));
  EXPECT_EQ(4, prefs->GetInteger(kRestore));
}

// Covers cut-off JSON, an empty file, and valid JSON whose root is a list. Each case runs twice
// over the same file: once without a change, which must leave the file alone, and once with a
// change, which must move it aside.
TEST_F(JsonPrefStoreTest, BrokenFileIsMovedAsideByFirstWrite) {
  struct Case {
    const char* contents;
    PersistentPrefStore::PrefReadError error;
  } cases[] = {
      {"{\"session\": {", PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE},
      {"", PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE},
      {"[1, 2]", PersistentPrefStore::PREF_READ_ERROR_JSON_TYPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    // Replaces the good file left by the previous case. The ".bad" file of that case is still
    // there too, so the later rename also has to replace it.
    ASSERT_TRUE(base::WriteFile(path_, c.contents));
    base::test::ScopedLogCapture log;
    {
      JsonPrefStore store(path_);
      EXPECT_EQ(c.error, store.ReadPrefs());
      EXPECT_EQ(c.error, store.GetReadError());
      EXPECT_TRUE(store.values().empty());
      // Nothing was set, so no write is pending and the broken file must stay where it is, here
      // and in the destructor.
      store.CommitPendingWrite();
    }
    EXPECT_EQ(c.contents, ReadFile());

    auto prefs = CreateService();
    EXPECT_EQ(PrefService::INITIALIZATION_STATUS_ERROR,
              prefs->GetInitializationStatus());
    EXPECT_EQ(4, prefs->GetInteger(kRestore));
    prefs->SetInteger(kRestore, 6);
    prefs.reset();
    // The new file holds just the changed value; defaults are not written, and nothing is salvaged
    // from the broken contents.
    EXPECT_EQ(R"({"session":{"restore_on_startup":6}})", ReadFile());
    std::string bad;
    ASSERT_TRUE(
        base::ReadFileToString(base::FilePath(path_.value() + ".bad"), &bad));
    EXPECT_EQ(c.contents, bad);
  }
}

// A file that exists but cannot be read may hold anything: it is never
// replaced, while the profile still works on its in-memory values.
TEST_F(JsonPrefStoreTest, UnreadableFileIsNeverWrittenOver) {
  ASSERT_TRUE(base::CreateDirectory(path_));  // Exists, cannot be read.
  // Gives the directory contents, so that the checks below would notice if it were moved or
  // replaced.
  ASSERT_TRUE(base::WriteFile(path_.Append("inside"), "kept"));
  base::test::ScopedLogCapture log;
  {
    auto prefs = CreateService();
    EXPECT_EQ(PrefService::INITIALIZATION_STATUS_ERROR,
              prefs->GetInitializationStatus());
    prefs->SetInteger(kRestore, 6);
    EXPECT_EQ(6, prefs->GetInteger(kRestore));
    // The commit is refused and logged, yet the value set above remains readable in memory.
    prefs->CommitPendingWrite();
  }
  EXPECT_TRUE(base::DirectoryExists(path_));
  std::string inside;
  ASSERT_TRUE(base::ReadFileToString(path_.Append("inside"), &inside));
  EXPECT_EQ("kept", inside);
  EXPECT_FALSE(base::PathExists(base::FilePath(path_.value() + ".bad")));
  EXPECT_GE(log.CountStartingWith("Not writing over the unread preferences"),
            1u);
}

// Neither a FIFO nor a device is waited on or read without end.
TEST_F(JsonPrefStoreTest, FileThatIsNotRegularIsNotRead) {
  // Opening a FIFO for reading can block until a writer appears, and /dev/zero never reaches an
  // end, so a plain read of either would hang the test.
  const struct {
    const char* name;
    bool (*make)(const char* path);
  } kCases[] = {
      {"FIFO", [](const char* path) { return mkfifo(path, 0600) == 0; }},
      {"device",
       [](const char* path) { return symlink("/dev/zero", path) == 0; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Removes the FIFO of the first case before the symlink is made; on the first pass there is
    // nothing to delete, which must count as success.
    ASSERT_TRUE(base::DeleteFile(path_));
    ASSERT_TRUE(c.make(path_.value().c_str()));
    base::test::ScopedLogCapture log;
    JsonPrefStore store(path_);
    EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_FILE_OTHER,
              store.ReadPrefs());
    store.SetValue(kHomePage, base::Value("https://mine.example/"));
    store.CommitPendingWrite();
    struct stat info;
    // lstat looks at the symlink itself rather than its target, so a regular file put in place of
    // the link would be noticed.
    ASSERT_EQ(0, lstat(path_.value().c_str(), &info));
    EXPECT_FALSE(S_ISREG(info.st_mode));
  }
}

TEST_F(JsonPrefStoreTest, WrongTypeInFileFallsBackToDefault) {
  // The homepage is a number and the restore value is the string "4", which is not converted to an
  // integer. The list has the right type and must still be used, so one bad value does not spoil
  // its neighbours.
  ASSERT_TRUE(base::WriteFile(
      path_, R"({"homepage": 7, "session": {"restore_on_startup": "4",)"
             R"( "startup_urls": ["https://mine.example/"]}})"));
  base::test::ScopedLogCapture log;
  auto prefs = CreateService();
  EXPECT_EQ("https://home.example/", prefs->GetString(kHomePage));
  EXPECT_FALSE(prefs->HasPrefPath(kHomePage));
  EXPECT_EQ(4, prefs->GetInteger(kRestore));
  ASSERT_EQ(1u, prefs->GetList(kUrls).size());
  EXPECT_EQ("https://mine.example/", prefs->GetList(kUrls)[0].GetString());
}

TEST_F(JsonPrefStoreTest, ChangesAreWrittenByOnePostedTask) {
  // Declared before the store, so the task runner exists when the store schedules its write and
  // outlives the store.
  base::test::TaskEnvironment task_environment;
  JsonPrefStore store(path_);
  store.ReadPrefs();
  store.SetValue(kRestore, base::Value(1));
  store.SetValue(kRestore, base::Value(6));
  // Both changes are still in memory; the single write that follows contains the last value, 6.
  EXPECT_FALSE(base::PathExists(path_));
  task_environment.RunUntilIdle();
  EXPECT_FALSE(store.HasPendingWrite());
  EXPECT_EQ(R"({"session":{"restore_on_startup":6}})", ReadFile());

  // Removing the last value leaves an empty file object behind.
  store.RemoveValue(kRestore);
  task_environment.RunUntilIdle();
  EXPECT_EQ("{}", ReadFile());
}

// The destructor writes at the end of the inner scope while the posted task is still queued.
// Deleting the file then exposes any write by that task, because the file would reappear.
TEST_F(JsonPrefStoreTest, StoreGoneBeforePostedWriteRuns) {
  base::test::TaskEnvironment task_environment;
  {
    JsonPrefStore store(path_);
    store.ReadPrefs();
    store.SetValue(kHomePage, base::Value("https://a.example/"));
  }
  EXPECT_EQ(R"({"homepage":"https://a.example/"})", ReadFile());
  ASSERT_TRUE(base::DeleteFile(path_));
  task_environment.RunUntilIdle();
  EXPECT_FALSE(base::PathExists(path_));
}

}  // namespace
