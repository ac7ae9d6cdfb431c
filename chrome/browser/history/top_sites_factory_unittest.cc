/*
 * Exercises the top-sites service through a testing profile: which default tiles it gets, how they
 * keep the head of the list, and how visits, deletions, blocking and a stored file change what
 * follows them. Visits go into the profile's history service, and the tests then look at the
 * service's own list or at the one that GetMostVisitedURLs hands to readers. Results are read
 * straight after each action, so the tests count on updates having arrived by then.
 */
#include "chrome/browser/history/top_sites_factory.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/history/core/browser/history_service.h"
#include "components/history/core/browser/top_sites_impl.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

// The tiles' titles, code point by code point, in the order they lead the
// list.
const std::u16string kHeadTitles[] = {
    u"\u767E\u5EA6\u4E00\u4E0B",  // 百度一下
    u"hao123",
    u"\u7231\u6DD8\u5B9D",  // 爱淘宝
    u"\u4EAC\u4E1C",        // 京东
    u"1688",
};

std::vector<std::u16string> Titles(const history::MostVisitedURLList& list) {
  std::vector<std::u16string> titles;
  for (const history::MostVisitedURL& entry : list)
    titles.push_back(entry.title);
  return titles;
}

// The callback writes into a local through a raw pointer, so it must run before GetMostVisitedURLs
// returns. A later run would write to a dead variable, and the caller would already have received
// an empty list.
history::MostVisitedURLList ReaderList(history::TopSitesImpl* top_sites) {
  history::MostVisitedURLList result;
  top_sites->GetMostVisitedURLs(base::BindOnce(
      [](history::MostVisitedURLList* out,
         const history::MostVisitedURLList& urls) { *out = urls; },
      &result));
  return result;
}

std::vector<std::string> Specs(const history::MostVisitedURLList& list) {
  std::vector<std::string> specs;
  for (const history::MostVisitedURL& entry : list)
    specs.push_back(entry.url.spec());
  return specs;
}

class TopSitesFactoryTest : public testing::Test {
 protected:
  history::HistoryService* history() {
    return HistoryServiceFactory::GetForProfile(
        &profile_, ServiceAccessType::EXPLICIT_ACCESS);
  }
  // The first call builds the service, so the place where a test makes it decides whether the
  // service is there when visits happen or finds them in the history at its start.
  scoped_refptr<history::TopSitesImpl> top_sites() {
    return TopSitesFactory::GetForProfile(&profile_);
  }

  // A failed ASSERT_TRUE leaves only this helper; the calling test records the failure and goes
  // on.
  void Visit(const std::string& url, int times = 1) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(history()->AddPage(GURL(url),
                                     std::chrono::system_clock::now(),
                                     ui::PAGE_TRANSITION_TYPED));
    }
  }

  // Whether |list| begins with the five tiles in their head order.
  static bool LedByTheTiles(const history::MostVisitedURLList& list) {
    // Keeps the loop from indexing past the end of a shorter list. Entries after the tiles are not
    // looked at.
    if (list.size() < std::size(kHeadTitles))
      return false;
    for (size_t i = 0; i < std::size(kHeadTitles); ++i) {
      if (list[i].title != kHeadTitles[i])
        return false;
    }
    return true;
  }

  // Members are destroyed in reverse order, so the profile goes first and the at-exit callbacks
  // registered during a test run only after it is gone.
  base::ShadowingAtExitManager at_exit_;
  TestingProfile profile_;
};

TEST_F(TopSitesFactoryTest, FiveTilesWithTheirIconsAndColour) {
  scoped_refptr<history::TopSitesImpl> top_sites =
      TopSitesFactory::GetForProfile(&profile_);
  ASSERT_TRUE(top_sites);
  // Listed in the order the pages are handed over, which is the reverse of kHeadTitles; hence the
  // indexes run from 4 down to 0. The icon numbers are written out and not taken from the resource
  // names, so a renumbering of the resources fails here.
  const struct {
    const char* url;
    std::u16string title;
    int favicon_id;
  } expected[] = {
      {zuv::kTile1688Url, kHeadTitles[4], 16255},
      {zuv::kTileJdUrl, kHeadTitles[3], 16253},
      {zuv::kTileTaobaoUrl, kHeadTitles[2], 16254},
      {zuv::kTileHao123Url, kHeadTitles[1], 16252},
      {zuv::ZuvDefaultHomepageUrl, kHeadTitles[0], 16251},
  };
  const history::PrepopulatedPageList pages = top_sites->GetPrepopulatedPages();
  // An assert, because the loop uses positions in pages to index expected.
  ASSERT_EQ(std::size(expected), pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pages[i].most_visited.url.is_valid());
    EXPECT_EQ(GURL(expected[i].url), pages[i].most_visited.url);
    EXPECT_EQ(expected[i].title, pages[i].most_visited.title);
    EXPECT_EQ(expected[i].favicon_id, pages[i].favicon_id);
    EXPECT_EQ(0xFF3F84C5u, pages[i].color);
  }
  // The home page tile opens the home page exactly as the constant holds it.
  EXPECT_EQ(zuv::ZuvDefaultHomepageUrl, pages[4].most_visited.url.spec());
}

TEST_F(TopSitesFactoryTest, TileAddressesAreTheVendorsOnes) {
  const GURL web_site(zuv::kWebBaseURL);
  for (const char* url :
       {zuv::kTile1688Url, zuv::kTileJdUrl, zuv::kTileHao123Url}) {
    SCOPED_TRACE(url);
    const GURL tile(url);
    EXPECT_TRUE(tile.SchemeIsCryptographic());
    EXPECT_EQ(web_site.host(), tile.host());
    EXPECT_TRUE(tile.DomainIs("example"));
  }
  // This tile is held to a domain of its own instead of the web site's host, and it must carry a
  // query string.
  const GURL affiliate(zuv::kTileTaobaoUrl);
  EXPECT_TRUE(affiliate.SchemeIsCryptographic());
  EXPECT_TRUE(affiliate.DomainIs("taobao.com"));
  EXPECT_TRUE(affiliate.has_query());
}

TEST_F(TopSitesFactoryTest, NewProfileListsExactlyTheFiveTiles) {
  scoped_refptr<history::TopSitesImpl> top_sites =
      TopSitesFactory::GetForProfile(&profile_);
  const std::vector<std::u16string> expected(std::begin(kHeadTitles),
                                             std::end(kHeadTitles));
  EXPECT_EQ(expected, Titles(top_sites->top_sites()));
  EXPECT_EQ(expected, Titles(ReaderList(top_sites.get())));
  // Compares pointers: a second lookup must return the same service and not build another.
  EXPECT_EQ(top_sites, TopSitesFactory::GetForProfile(&profile_));
}

TEST_F(TopSitesFactoryTest, OffTheRecordProfileHasNone) {
  EXPECT_FALSE(TopSitesFactory::GetForProfile(
      profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true)));
}

TEST_F(TopSitesFactoryTest, StoredListStartingWithTheTilesComesOutUnchanged) {
  scoped_refptr<history::TopSitesImpl> first =
      TopSitesFactory::GetForProfile(&profile_);
  const history::MostVisitedURLList stored = first->top_sites();
  // Gives up the test's own reference only. The factory still keeps the service for profile_, so
  // whatever the second profile reads must already be on disk.
  first = nullptr;

  // Another profile over the same directory reads the stored list back.
  TestingProfile reopened(profile_.GetPath());
  scoped_refptr<history::TopSitesImpl> top_sites =
      TopSitesFactory::GetForProfile(&reopened);
  EXPECT_EQ(stored, top_sites->top_sites());

  // A stored list with the tiles at its head and one more entry.
  std::string json = R"({"urls": [)";
  // Each object ends in a comma, so the entry appended after the loop completes the array without
  // a trailing comma, which JSON does not allow.
  for (const history::MostVisitedURL& entry : stored) {
    json += R"({"url": ")" + entry.url.spec() + R"(", "title": ")" +
            base::UTF16ToUTF8(entry.title) + R"("},)";
  }
  json += R"({"url": "https://other.test/", "title": "Other"}]})";
  TestingProfile other;
  // The file and the visit below must both be in place before the first GetForProfile for this
  // profile, because the service reads them when it is built.
  ASSERT_TRUE(base::WriteFile(other.GetPath().Append("Top Sites"), json));
  // Its history agrees, so the answer at start changes nothing.
  history::HistoryService* other_history = HistoryServiceFactory::GetForProfile(
      &other, ServiceAccessType::EXPLICIT_ACCESS);
  ASSERT_TRUE(other_history->AddPage(GURL("https://other.test/"),
                                     std::chrono::system_clock::now(),
                                     ui::PAGE_TRANSITION_TYPED));
  ASSERT_TRUE(
      other_history->SetPageTitle(GURL("https://other.test/"), u"Other"));
  top_sites = TopSitesFactory::GetForProfile(&other);
  history::MostVisitedURLList expected = stored;
  expected.emplace_back(GURL("https://other.test/"), u"Other");
  EXPECT_EQ(expected, top_sites->top_sites());
}

TEST_F(TopSitesFactoryTest, JustDeletedHistoryListsExactlyTheFiveTiles) {
  scoped_refptr<history::TopSitesImpl> service = top_sites();
  Visit("https://a.test/", 3);
  Visit("https://b.test/");
  Visit(zuv::kTileJdUrl, 2);
  // Five tiles plus two other sites. The third visited address is itself a tile and must not be
  // listed a second time, so the count is 7 and not 8.
  EXPECT_EQ(7u, service->top_sites().size());

  history()->DeleteAllHistory();
  const std::vector<std::u16string> expected(std::begin(kHeadTitles),
                                             std::end(kHeadTitles));
  EXPECT_EQ(expected, Titles(service->top_sites()));
  EXPECT_EQ(expected, Titles(ReaderList(service.get())));

  // Stored so: a reopened profile starts with the five tiles too.
  service = nullptr;
  TestingProfile reopened(profile_.GetPath());
  EXPECT_EQ(expected,
            Titles(TopSitesFactory::GetForProfile(&reopened)->top_sites()));
}

TEST_F(TopSitesFactoryTest, HomePageInHistoryLeavesItsPlace) {
  scoped_refptr<history::TopSitesImpl> service = top_sites();
  Visit(zuv::ZuvDefaultHomepageUrl, 50);
  Visit("https://a.test/", 10);
  // The new title must not reach the tile: LedByTheTiles compares titles, so it would fail if
  // "Home" replaced the default one.
  history()->SetPageTitle(GURL(zuv::ZuvDefaultHomepageUrl), u"Home");

  const history::MostVisitedURLList list = service->top_sites();
  EXPECT_TRUE(LedByTheTiles(list));
  EXPECT_EQ(zuv::ZuvDefaultHomepageUrl, list[0].url.spec());
  // Five tiles and one other site. The home page has the most visits, 50 against 10, yet gets no
  // second entry among the others.
  EXPECT_EQ(6u, list.size());
  EXPECT_EQ("https://a.test/", list[5].url.spec());
  std::vector<std::string> specs = Specs(list);
  // adjacent_find sees only equal neighbours, so the addresses are sorted first; a repeated one
  // then stands next to its twin.
  std::sort(specs.begin(), specs.end());
  EXPECT_EQ(specs.end(), std::adjacent_find(specs.begin(), specs.end()));
}

TEST_F(TopSitesFactoryTest, HeavyVisitingNeverMovesATileBelowOthers) {
  scoped_refptr<history::TopSitesImpl> service = top_sites();
  // Visits rise from 20 for s0 to 34 for s14, so each new site overtakes those before it, while
  // the visited tile gets one visit in rounds 0, 4, 8 and 12, four in all. Checking in every round
  // catches a tile that slips only for a while.
  for (int site = 0; site < 15; ++site) {
    SCOPED_TRACE(site);
    Visit("https://s" + std::to_string(site) + ".test/", 20 + site);
    if (site % 4 == 0)
      Visit(zuv::kTileTaobaoUrl);
    EXPECT_TRUE(LedByTheTiles(service->top_sites()));
    EXPECT_TRUE(LedByTheTiles(ReaderList(service.get())));
  }
  // The most visited of the others come next, most visits first.
  const history::MostVisitedURLList readers = ReaderList(service.get());
  ASSERT_EQ(history::TopSitesImpl::kTopSitesNumber, readers.size());
  // s14 with its 34 visits takes the first place after the tiles, index 5. s13, s12 and s11
  // follow, and s10 with 30 visits fills index 9, the last of the ten.
  EXPECT_EQ("https://s14.test/", readers[5].url.spec());
  EXPECT_EQ("https://s10.test/", readers[9].url.spec());
}

TEST_F(TopSitesFactoryTest, BlockedTileLetsTheNextEntryIn) {
  scoped_refptr<history::TopSitesImpl> service = top_sites();
  // Visits fall from 30 for s0 to 19 for s11, so a site's number is also its rank among the
  // others.
  for (int site = 0; site < 12; ++site)
    Visit("https://s" + std::to_string(site) + ".test/", 30 - site);

  service->AddBlockedUrl(GURL(zuv::kTileJdUrl));
  const history::MostVisitedURLList readers = ReaderList(service.get());
  // Four tiles remain and close up without a gap, which leaves six places for s0 to s5.
  EXPECT_EQ((std::vector<std::string>{
                zuv::ZuvDefaultHomepageUrl, zuv::kTileHao123Url,
                zuv::kTileTaobaoUrl, zuv::kTile1688Url, "https://s0.test/",
                "https://s1.test/", "https://s2.test/", "https://s3.test/",
                "https://s4.test/", "https://s5.test/"}),
            Specs(readers));

  // Blocking others still leaves ten for readers while history has them.
  for (int site = 0; site < 4; ++site)
    service->AddBlockedUrl(GURL("https://s" + std::to_string(site) + ".test/"));
  EXPECT_EQ(history::TopSitesImpl::kTopSitesNumber,
            ReaderList(service.get()).size());
  // With s0 to s3 and one tile blocked, four tiles and s4 to s9 make ten. The service must
  // therefore draw on entries beyond the ten that readers were first given.
  EXPECT_EQ("https://s9.test/", ReaderList(service.get()).back().url.spec());
}

TEST_F(TopSitesFactoryTest, ListFollowsTheHistoryFromTheStart) {
  // A list stored before visits that no top-sites service saw: the history
  // answers at start.
  ASSERT_TRUE(base::WriteFile(
      profile_.GetPath().Append("Top Sites"),
      R"({"urls": [{"url": "https://stored.test/", "title": "Stored"}]})"));
  Visit("https://a.test/");
  // Built only now, after the file was written and the visit made, so the service meets both at
  // its start.
  scoped_refptr<history::TopSitesImpl> service = top_sites();
  EXPECT_EQ("https://a.test/", service->top_sites().back().url.spec());
  // Five tiles and the visited site: the stored entry is gone and does not stay beside the answer
  // from the history.
  EXPECT_EQ(6u, service->top_sites().size());

  // Deleting some URLs, or a title change, asks the history again.
  Visit("https://b.test/", 2);
  history()->SetPageTitle(GURL("https://b.test/"), u"Bee");
  // Two visits against one put this site ahead of the earlier one, at index 5, the first place
  // after the tiles.
  EXPECT_EQ(u"Bee", service->top_sites()[5].title);
  history()->DeleteURLs({GURL("https://b.test/")});
  EXPECT_EQ("https://a.test/", service->top_sites().back().url.spec());
  EXPECT_EQ(6u, service->top_sites().size());
}

}  // namespace
