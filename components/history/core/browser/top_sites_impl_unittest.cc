/*
 * Tests the most-visited list through a service built with no history, so the list changes only
 * when a test sets it or a service reads it from disk. A list goes in through the fixture's
 * SetTopSites() and comes out either whole through top_sites() or as at most ten unblocked entries
 * through ReaderList(). The pages from TestPages() are added to whatever a test gives, so the
 * expected lists count them too. Services made by one fixture share its preferences and its file,
 * which is how the tests show what outlives a service.
 */
#include "components/history/core/browser/top_sites_impl.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace history {

namespace {

// Three pages in list order; the service puts them in front as P3, P2, P1.
PrepopulatedPageList TestPages() {
  return {
      PrepopulatedPage(GURL("https://p1.test/"), u"P1", 101, 0xFF000001),
      PrepopulatedPage(GURL("https://p2.test/a?b=c"), u"P2", 102, 0xFF000002),
      PrepopulatedPage(GURL("https://p3.test/"), u"P3", 103, 0xFF000003),
  };
}

MostVisitedURL Page(const std::string& url, const std::u16string& title = u"") {
  return MostVisitedURL(GURL(url),
                        title.empty() ? u"t " + base::UTF8ToUTF16(url) : title);
}

// The addresses of |list|, for readable comparisons.
std::vector<std::string> Specs(const MostVisitedURLList& list) {
  std::vector<std::string> specs;
  for (const MostVisitedURL& entry : list)
    specs.push_back(entry.url.spec());
  return specs;
}

// Written in the canonical form that GURL::spec() gives, trailing slash included, because the
// tests compare these strings directly with the output of Specs().
constexpr char kP1[] = "https://p1.test/";
constexpr char kP2[] = "https://p2.test/a?b=c";
constexpr char kP3[] = "https://p3.test/";

}  // namespace

class TopSitesImplTest : public testing::Test {
 protected:
  TopSitesImplTest() {
    // The preferences must be registered before a service uses the block list, and the directory
    // must exist before Init() looks for the file in it.
    TopSitesImpl::RegisterPrefs(prefs_.registry());
    EXPECT_TRUE(temp_dir_.CreateUniqueTempDir());
    top_sites_ = MakeService();
  }

  // With a null history service, no query can replace the list. Each call opens the same file over
  // the same preferences, so a second service starts from what the first one stored.
  scoped_refptr<TopSitesImpl> MakeService() {
    auto service =
        base::MakeRefCounted<TopSitesImpl>(&prefs_, nullptr, TestPages());
    service->Init(db_path());
    return service;
  }

  base::FilePath db_path() const {
    return temp_dir_.GetPath().Append("Top Sites");
  }

  // TopSitesImpl names the fixture as a friend, and friendship does not pass to the classes that
  // TEST_F derives from it, so tests reach the private method through this wrapper.
  void SetTopSites(const MostVisitedURLList& list) {
    top_sites_->SetTopSites(list);
  }

  MostVisitedURLList ReaderList() {
    MostVisitedURLList result;
    // The callback runs before GetMostVisitedURLs() returns, which keeps the pointer to the local
    // |result| valid. It is bound as an argument because base::BindOnce() does not take lambdas
    // with captures.
    top_sites_->GetMostVisitedURLs(
        base::BindOnce([](MostVisitedURLList* out,
                          const MostVisitedURLList& urls) { *out = urls; },
                       &result));
    return result;
  }

  // Members are destroyed in reverse order, so the fixture lets go of its service before the
  // directory and the preferences that the service uses.
  sync_preferences::TestingPrefServiceSyncable prefs_;
  base::ScopedTempDir temp_dir_;
  scoped_refptr<TopSitesImpl> top_sites_;
};

TEST_F(TopSitesImplTest, PrepopulatedPagesLeadEveryList) {
  struct {
    const char* name;
    std::vector<std::string> given;
    std::vector<std::string> expected;
  } cases[] = {
      {"empty", {}, {kP3, kP2, kP1}},
      {"others keep their order",
       {"https://a.test/", "https://b.test/"},
       {kP3, kP2, kP1, "https://a.test/", "https://b.test/"}},
      {"a page leaves its place",
       {"https://a.test/", kP1, "https://b.test/", kP3},
       {kP3, kP2, kP1, "https://a.test/", "https://b.test/"}},
      {"already at the head: unchanged",
       {kP3, kP2, kP1, "https://a.test/"},
       {kP3, kP2, kP1, "https://a.test/"}},
      {"equal in canonical form",
       {"HTTPS://P1.TEST:443", "https://P2.test/a?b=c"},
       {kP3, kP2, kP1}},
      {"another path, query or fragment is another page",
       {"https://p1.test/x", "https://p2.test/a?b=d", "https://p2.test/a",
        "https://p3.test/#f"},
       {kP3, kP2, kP1, "https://p1.test/x", "https://p2.test/a?b=d",
        "https://p2.test/a", "https://p3.test/#f"}},
  };
  // All cases run on one service, so each list has to replace the one before it completely.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MostVisitedURLList given;
    for (const std::string& url : c.given)
      given.push_back(Page(url));
    SetTopSites(given);
    EXPECT_EQ(c.expected, Specs(top_sites_->top_sites()));
  }
}

TEST_F(TopSitesImplTest, PageEntryReplacesTheHistoryTitle) {
  SetTopSites({Page(kP2, u"from history"), Page("https://a.test/")});
  // Two entries go in and four come out: the given P2 gives way to the page's own entry, and
  // a.test follows the three pages.
  ASSERT_EQ(4u, top_sites_->top_sites().size());
  EXPECT_EQ(u"P3", top_sites_->top_sites()[0].title);
  EXPECT_EQ(u"P2", top_sites_->top_sites()[1].title);
  EXPECT_EQ(u"P1", top_sites_->top_sites()[2].title);
}

TEST_F(TopSitesImplTest, ReadersGetTheFirstTenUnblocked) {
  MostVisitedURLList given;
  for (int i = 0; i < 12; ++i)
    given.push_back(Page("https://s" + std::to_string(i) + ".test/"));
  SetTopSites(given);
  EXPECT_EQ(15u, top_sites_->top_sites().size());

  // The three pages leave room for seven of the twelve sites, s0 to s6, among the ten that readers
  // get.
  std::vector<std::string> expected = {kP3, kP2, kP1};
  for (int i = 0; i < 7; ++i)
    expected.push_back("https://s" + std::to_string(i) + ".test/");
  EXPECT_EQ(expected, Specs(ReaderList()));

  // A blocked page lets the next entry in; the full list keeps it.
  top_sites_->AddBlockedUrl(GURL(kP2));
  EXPECT_TRUE(top_sites_->IsBlocked(GURL(kP2)));
  std::vector<std::string> blocked = expected;
  // P2 is at index 1 of P3, P2, P1. Its removal frees one of the ten places, which s7 takes.
  blocked.erase(blocked.begin() + 1);
  blocked.push_back("https://s7.test/");
  // No list has been set since the block, so AddBlockedUrl() itself has to refresh what readers
  // get.
  EXPECT_EQ(blocked, Specs(ReaderList()));
  EXPECT_EQ(15u, top_sites_->top_sites().size());

  top_sites_->RemoveBlockedUrl(GURL(kP2));
  EXPECT_FALSE(top_sites_->HasBlockedUrls());
  EXPECT_EQ(expected, Specs(ReaderList()));
}

TEST_F(TopSitesImplTest, BlockListIsByCanonicalAddressAndKeptInPrefs) {
  top_sites_->AddBlockedUrl(GURL("HTTPS://A.test:443"));
  EXPECT_TRUE(top_sites_->IsBlocked(GURL("https://a.test/")));
  EXPECT_FALSE(top_sites_->IsBlocked(GURL("https://a.test/x")));
  EXPECT_FALSE(top_sites_->IsBlocked(GURL("https://a.test/?q")));
  EXPECT_FALSE(top_sites_->IsBlocked(GURL()));

  top_sites_->AddBlockedUrl(GURL("not a url"));
  // The invalid address added no key, so the dictionary still holds just the one entry.
  EXPECT_EQ(1u, prefs_.GetDict("ntp.most_visited_blocked_urls").size());

  // A second service over the same prefs sees the block list.
  scoped_refptr<TopSitesImpl> other = MakeService();
  EXPECT_TRUE(other->IsBlocked(GURL("https://a.test/")));

  top_sites_->ClearBlockedUrls();
  // Clearing through one service shows in the other, so IsBlocked() must not answer from a copy
  // taken when the service was made.
  EXPECT_FALSE(other->IsBlocked(GURL("https://a.test/")));
  EXPECT_FALSE(top_sites_->HasBlockedUrls());
}

TEST_F(TopSitesImplTest, StoredListIsReadBackAtStart) {
  SetTopSites({Page("https://a.test/", u"\u767e\u5ea6 A"),
               Page("https://b.test/", u"B")});
  // The first service is still alive here, so SetTopSites() must have written the file by the time
  // it returned.
  scoped_refptr<TopSitesImpl> reopened = MakeService();
  EXPECT_EQ(top_sites_->top_sites(), reopened->top_sites());
  // Index 3 is the first entry after the three pages. Its non-ASCII title checks that such text
  // survives being stored and read.
  EXPECT_EQ(u"\u767e\u5ea6 A", reopened->top_sites()[3].title);
}

// In the last case only the final entry has both a valid address and a string title. It is still
// read after five bad ones, so a bad entry must not end the reading.
TEST_F(TopSitesImplTest, UnusableStoredEntriesAreSkipped) {
  struct {
    const char* name;
    const char* stored;
    std::vector<std::string> expected;
  } cases[] = {
      {"not JSON", "{", {kP3, kP2, kP1}},
      {"not a dictionary", "[]", {kP3, kP2, kP1}},
      {"no list", R"({"urls": 1})", {kP3, kP2, kP1}},
      {"bad entries",
       R"({"urls": [1, {"url": "https://a.test/"}, {"title": "x"},
                   {"url": "no url", "title": "x"},
                   {"url": 2, "title": "x"},
                   {"url": "https://b.test", "title": "B"}]})",
       {kP3, kP2, kP1, "https://b.test/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(base::WriteFile(db_path(), c.stored));
    // Specs() copies the addresses while the temporary service is alive; a reference to its list
    // kept past this statement would dangle.
    EXPECT_EQ(c.expected, Specs(MakeService()->top_sites()));
  }
}

TEST_F(TopSitesImplTest, ReadersOnOtherThreadsSeeWholeLists) {
  // The lists differ in length, four entries against five once the pages are added, so a
  // half-replaced list matches neither.
  const MostVisitedURLList a = {Page("https://a.test/")};
  const MostVisitedURLList b = {Page("https://b.test/"),
                                Page("https://c.test/")};
  // Both expected results are taken before the thread starts. |b| is then in place, so even the
  // first read must match one of them.
  SetTopSites(a);
  const MostVisitedURLList with_a = ReaderList();
  SetTopSites(b);
  const MostVisitedURLList with_b = ReaderList();

  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done) {
      top_sites_->GetMostVisitedURLs(base::BindOnce(
          [](const MostVisitedURLList* x, const MostVisitedURLList* y,
             std::atomic<int>* torn, const MostVisitedURLList& urls) {
            if (urls != *x && urls != *y)
              ++*torn;
          },
          &with_a, &with_b, &torn));
    }
  });
  for (int i = 0; i < 200; ++i)
    SetTopSites(i % 2 ? a : b);
  // The join comes before the check so that |torn| is final and the reader no longer uses the
  // locals bound by address.
  done = true;
  reader.join();
  EXPECT_EQ(0, torn);
}

TEST_F(TopSitesImplTest, GetPrepopulatedPagesIsACopyOfTheList) {
  // The pages come back in the order they were given, P1 first, unlike at the head of the list,
  // where P3 leads.
  PrepopulatedPageList pages = top_sites_->GetPrepopulatedPages();
  ASSERT_EQ(3u, pages.size());
  EXPECT_EQ(GURL(kP1), pages[0].most_visited.url);
  EXPECT_EQ(101, pages[0].favicon_id);
  EXPECT_EQ(0xFF000003u, pages[2].color);
}

}  // namespace history
