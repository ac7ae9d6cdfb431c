/*
 * Drives HistoryService against a real file in a temporary directory and checks what it returns,
 * what it stores and what it tells observers. The fixture opens a service on that file, and Reopen
 * replaces it with a new one, so whatever the new one knows must have come from the file. At
 * supplies fixed times, and Specs flattens results to strings so that a whole list is compared at
 * once. The tests of a file that is not regular and of a failed write also check that visits stay
 * available in memory.
 */
#include "components/history/core/browser/history_service.h"

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_drop_log_lines.h"
#include "gtest/gtest.h"

namespace history {
namespace {

// Whole seconds on a fixed base compare equal after the round trip through the file's
// microseconds: At(2) is stored as "1700000002000000".
Time At(int seconds) {
  return Time(std::chrono::seconds(1'700'000'000 + seconds));
}

std::vector<std::string> Specs(const MostVisitedURLList& list) {
  std::vector<std::string> specs;
  for (const MostVisitedURL& entry : list)
    specs.push_back(entry.url.spec());
  return specs;
}

std::vector<std::string> Specs(const URLRows& rows) {
  std::vector<std::string> specs;
  for (const URLRow& row : rows)
    specs.push_back(row.url().spec());
  return specs;
}

// Records what it is told.
class RecordingObserver : public HistoryServiceObserver {
 public:
  void OnURLVisited(HistoryService*, const URLRow& row) override {
    events.push_back("visited " + row.url().spec() + " " +
                     std::to_string(row.visit_count()));
  }
  void OnURLsModified(HistoryService*, const URLRows& rows) override {
    // Only the first row is recorded, which suffices because SetPageTitle reports exactly one;
    // at() throws on an empty list.
    events.push_back("modified " + rows.at(0).url().spec());
  }
  void OnHistoryDeletions(HistoryService*, const DeletionInfo& info) override {
    std::string event = info.IsAllHistory() ? "deleted all" : "deleted";
    for (const URLRow& row : info.deleted_rows())
      event += " " + row.url().spec();
    events.push_back(event);
  }
  void HistoryServiceBeingDeleted(HistoryService*) override {
    events.push_back("being deleted");
  }

  // One entry for each call, in call order, so a single comparison checks content and order.
  std::vector<std::string> events;
};

class HistoryServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    // No file exists yet, so the first service starts empty.
    Reopen();
  }

  base::FilePath file() const { return dir_.GetPath().Append("History"); }
  void Reopen() {
    // The old service is destroyed before the new one is built, so the two never share the file.
    service_.reset();
    service_ = std::make_unique<HistoryService>(file());
  }

  // Declared before the service, so the directory is removed only after the service is gone.
  base::ScopedTempDir dir_;
  std::unique_ptr<HistoryService> service_;
};

// Two of the three visits are typed. The last call carries a time between the other two, so the
// expected last visit is At(30), not the time of the last call.
TEST_F(HistoryServiceTest, CountsVisitsTypedVisitsAndKeepsTheLatestTime) {
  const GURL url("https://a.test/page");
  EXPECT_TRUE(service_->AddPage(url, At(10), ui::PAGE_TRANSITION_TYPED));
  EXPECT_TRUE(service_->AddPage(url, At(30), ui::PAGE_TRANSITION_LINK));
  // A typed core type with qualifiers still counts as typed; an earlier
  // time does not move the last visit back.
  EXPECT_TRUE(service_->AddPage(
      url, At(20),
      ui::PageTransitionFromInt(ui::PAGE_TRANSITION_TYPED |
                                ui::PAGE_TRANSITION_FROM_ADDRESS_BAR)));
  EXPECT_TRUE(service_->SetPageTitle(url, u"\u767e\u5ea6 A"));

  const std::optional<URLRow> row = service_->QueryURL(url);
  ASSERT_TRUE(row);
  EXPECT_EQ(3, row->visit_count());
  EXPECT_EQ(2, row->typed_count());
  EXPECT_EQ(At(30), row->last_visit());
  EXPECT_EQ(u"\u767e\u5ea6 A", row->title());
  EXPECT_FALSE(service_->QueryURL(GURL("https://b.test/")));
  // A title alone does not bring a URL into the history; it must have been visited first.
  EXPECT_FALSE(service_->SetPageTitle(GURL("https://b.test/"), u"B"));
}

// Each URL goes through AddPage and then QueryURL, so a refused one must also leave no row behind.
// The last two cases are invalid URLs; the four before them fail on their scheme.
TEST_F(HistoryServiceTest, RecordsOnlyAddressesThatCanBeVisited) {
  const struct {
    const char* url;
    bool recorded;
  } kCases[] = {
      {"http://a.test/", true},
      {"https://a.test/x?y#z", true},
      {"ftp://a.test/f", true},
      {"file:///tmp/a.html", true},
      {"javascript:alert(1)", false},
      {"about:blank", false},
      {"data:text/html,<b>x</b>", false},
      {"chrome://settings/", false},
      {"not a url", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(c.recorded,
              service_->AddPage(GURL(c.url), At(0), ui::PAGE_TRANSITION_TYPED));
    EXPECT_EQ(c.recorded, service_->QueryURL(GURL(c.url)).has_value());
  }
}

TEST_F(HistoryServiceTest, SurvivesAReopen) {
  service_->AddPage(GURL("https://a.test/"), At(1), ui::PAGE_TRANSITION_LINK);
  service_->AddPage(GURL("https://b.test/"), At(2), ui::PAGE_TRANSITION_TYPED);
  // U+1F600 takes a surrogate pair in UTF-16 and four bytes in UTF-8, so this title exercises both
  // conversions on the way to the file and back.
  service_->SetPageTitle(GURL("https://b.test/"), u"B \u00e9\U0001F600");
  Reopen();

  EXPECT_EQ((std::vector<std::string>{"https://a.test/", "https://b.test/"}),
            Specs(service_->GetAllURLs()));
  const std::optional<URLRow> row = service_->QueryURL(GURL("https://b.test/"));
  ASSERT_TRUE(row);
  EXPECT_EQ(1, row->visit_count());
  EXPECT_EQ(1, row->typed_count());
  EXPECT_EQ(At(2), row->last_visit());
  EXPECT_EQ(u"B \u00e9\U0001F600", row->title());

  // The emptied list must reach the file as well, or the old rows would return with the next
  // service.
  service_->DeleteAllHistory();
  Reopen();
  EXPECT_TRUE(service_->GetAllURLs().empty());
}

// The first three cases fail as a whole: no JSON, no dictionary, no list under "urls". In the
// fourth, each entry after the first is bad in its own way: a repeated URL, a scheme that is not
// recorded, 2 typed out of 1 visit, a negative count, a time with trailing text, a missing title,
// and a string in place of a dictionary.
TEST_F(HistoryServiceTest, UnreadableFilesAndEntriesAreSkipped) {
  base::test::ScopedDropLogLines quiet;
  const struct {
    const char* contents;
    std::vector<std::string> kept;
  } kCases[] = {
      {"not json", {}},
      {"[]", {}},
      {R"({"urls": 3})", {}},
      {R"({"urls": [
          {"url": "https://ok.test/", "title": "", "visit_count": 2,
           "typed_count": 1, "last_visit": "1700000000000000"},
          {"url": "https://ok.test/", "title": "again", "visit_count": 9,
           "typed_count": 0, "last_visit": "0"},
          {"url": "javascript:x", "title": "", "visit_count": 1,
           "typed_count": 0, "last_visit": "0"},
          {"url": "https://typed.test/", "title": "", "visit_count": 1,
           "typed_count": 2, "last_visit": "0"},
          {"url": "https://neg.test/", "title": "", "visit_count": -1,
           "typed_count": 0, "last_visit": "0"},
          {"url": "https://time.test/", "title": "", "visit_count": 1,
           "typed_count": 0, "last_visit": "12x"},
          {"url": "https://missing.test/", "visit_count": 1,
           "typed_count": 0, "last_visit": "0"},
          "https://string.test/"]})",
       {"https://ok.test/"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.contents);
    ASSERT_TRUE(base::WriteFile(file(), c.contents));
    Reopen();
    EXPECT_EQ(c.kept, Specs(service_->GetAllURLs()));
  }
  // The last case's service is still open. A count of 2 and not 9 shows that the first of two
  // entries for a URL wins.
  EXPECT_EQ(2, service_->QueryURL(GURL("https://ok.test/"))->visit_count());
}

TEST_F(HistoryServiceTest, AFileThatIsNotRegularIsNotReadNorWrittenOver) {
  // A FIFO would block the open, a device would be read without end. Either
  // stays in place; the run's history is kept in memory.
  base::test::ScopedDropLogLines quiet;
  const struct {
    const char* name;
    bool (*make)(const base::FilePath&);
    // The file type that the path must still have after a visit was added.
    mode_t type;
  } kCases[] = {
      {"fifo",
       [](const base::FilePath& path) {
         return mkfifo(path.value().c_str(), 0600) == 0;
       },
       S_IFIFO},
      {"link to a device",
       [](const base::FilePath& path) {
         return symlink("/dev/zero", path.value().c_str()) == 0;
       },
       S_IFLNK},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The previous case's file has to go first, because mkfifo and symlink fail when the path
    // exists.
    service_.reset();
    ASSERT_TRUE(base::DeleteFile(file()));
    ASSERT_TRUE(c.make(file()));
    Reopen();
    EXPECT_TRUE(service_->GetAllURLs().empty());
    // Adding a page runs Save, which must leave the path alone; a replacement would be a regular
    // file and fail the type check below.
    ASSERT_TRUE(service_->AddPage(GURL("https://a.test/"), At(0),
                                  ui::PAGE_TRANSITION_TYPED));
    EXPECT_EQ(1u, service_->GetAllURLs().size());
    struct stat info;
    // lstat examines the link itself, where stat would follow it and report the device.
    ASSERT_EQ(0, lstat(file().value().c_str(), &info));
    EXPECT_EQ(c.type, info.st_mode & S_IFMT);
  }
}

TEST_F(HistoryServiceTest, MostVisitedAndTypedOrders) {
  // a: 3 visits, 1 typed; b: 3 visits, 3 typed, later; c: 1 visit, none
  // typed; d: 2 visits, 1 typed, latest.
  for (int i = 0; i < 3; ++i) {
    service_->AddPage(
        GURL("https://a.test/"), At(i),
        i == 0 ? ui::PAGE_TRANSITION_TYPED : ui::PAGE_TRANSITION_LINK);
    service_->AddPage(GURL("https://b.test/"), At(10 + i),
                      ui::PAGE_TRANSITION_TYPED);
  }
  service_->AddPage(GURL("https://c.test/"), At(50), ui::PAGE_TRANSITION_LINK);
  service_->AddPage(GURL("https://d.test/"), At(60), ui::PAGE_TRANSITION_LINK);
  service_->AddPage(GURL("https://d.test/"), At(61), ui::PAGE_TRANSITION_TYPED);

  // a and b tie at 3 visits; b wins with its last visit at At(12) against At(2).
  EXPECT_EQ((std::vector<std::string>{"https://b.test/", "https://a.test/",
                                      "https://d.test/", "https://c.test/"}),
            Specs(service_->QueryMostVisitedURLs(10)));
  EXPECT_EQ((std::vector<std::string>{"https://b.test/", "https://a.test/"}),
            Specs(service_->QueryMostVisitedURLs(2)));
  // Zero and negative counts both mean no results, not the whole list.
  EXPECT_TRUE(service_->QueryMostVisitedURLs(0).empty());
  EXPECT_TRUE(service_->QueryMostVisitedURLs(-1).empty());
  // d and a tie at 1 typed visit; d goes first because it was last visited at At(61).
  EXPECT_EQ((std::vector<std::string>{"https://b.test/", "https://d.test/",
                                      "https://a.test/"}),
            Specs(service_->QueryTypedURLs()));
}

TEST_F(HistoryServiceTest, ObserversLearnOfEachChange) {
  RecordingObserver observer;
  service_->AddObserver(&observer);
  const GURL a("https://a.test/");
  const GURL b("https://b.test/");
  service_->AddPage(a, At(1), ui::PAGE_TRANSITION_LINK);
  service_->AddPage(a, At(2), ui::PAGE_TRANSITION_LINK);
  service_->AddPage(b, At(3), ui::PAGE_TRANSITION_LINK);
  service_->SetPageTitle(a, u"A");
  service_->SetPageTitle(a, u"A");  // Unchanged: no event.
  // The unknown URL is passed over, so the event names b alone.
  service_->DeleteURLs({GURL("https://none.test/"), b});
  service_->DeleteURLs({GURL("https://none.test/")});  // Nothing deleted.
  service_->DeleteAllHistory();
  service_->Shutdown();
  // The observer is a local that dies before the fixture's service, and Shutdown does not take it
  // off the list.
  service_->RemoveObserver(&observer);

  EXPECT_EQ((std::vector<std::string>{
                "visited https://a.test/ 1", "visited https://a.test/ 2",
                "visited https://b.test/ 1", "modified https://a.test/",
                "deleted https://b.test/", "deleted all", "being deleted"}),
            observer.events);
  EXPECT_TRUE(service_->GetAllURLs().empty());
}

// a and c sit at positions 0 and 2, so their removal moves b to 0 and d to 1. Later lookups work
// only if the index follows.
TEST_F(HistoryServiceTest, DeletingURLsKeepsTheOthersFindable) {
  for (const char* url : {"https://a.test/", "https://b.test/",
                          "https://c.test/", "https://d.test/"}) {
    service_->AddPage(GURL(url), At(0), ui::PAGE_TRANSITION_LINK);
  }
  service_->DeleteURLs({GURL("https://a.test/"), GURL("https://c.test/")});
  EXPECT_EQ((std::vector<std::string>{"https://b.test/", "https://d.test/"}),
            Specs(service_->GetAllURLs()));
  service_->AddPage(GURL("https://d.test/"), At(1), ui::PAGE_TRANSITION_LINK);
  // The visit joined d's existing row; with a stale position it would have gone astray.
  EXPECT_EQ(2, service_->QueryURL(GURL("https://d.test/"))->visit_count());
  EXPECT_FALSE(service_->QueryURL(GURL("https://c.test/")));
  Reopen();
  EXPECT_EQ((std::vector<std::string>{"https://b.test/", "https://d.test/"}),
            Specs(service_->GetAllURLs()));
}

TEST_F(HistoryServiceTest, AFailedWriteKeepsTheHistoryInMemory) {
  base::test::ScopedDropLogLines quiet;
  // The directory "missing" does not exist. The read therefore finds no file, which does not bar
  // writing, and it is the write in Save that fails.
  HistoryService service(dir_.GetPath().Append("missing").Append("History"));
  EXPECT_TRUE(service.AddPage(GURL("https://a.test/"), At(0),
                              ui::PAGE_TRANSITION_TYPED));
  EXPECT_FALSE(service.last_write_succeeded());
  EXPECT_TRUE(service.QueryURL(GURL("https://a.test/")));
}

}  // namespace
}  // namespace history
