#include "chrome/browser/history/top_sites_factory.h"

#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "chrome/test/base/testing_profile.h"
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

history::MostVisitedURLList ReaderList(history::TopSitesImpl* top_sites) {
  history::MostVisitedURLList result;
  top_sites->GetMostVisitedURLs(base::BindOnce(
      [](history::MostVisitedURLList* out,
         const history::MostVisitedURLList& urls) { *out = urls; },
      &result));
  return result;
}

class TopSitesFactoryTest : public testing::Test {
 protected:
  base::ShadowingAtExitManager at_exit_;
  TestingProfile profile_;
};

TEST_F(TopSitesFactoryTest, FiveTilesWithTheirIconsAndColour) {
  scoped_refptr<history::TopSitesImpl> top_sites =
      TopSitesFactory::GetForProfile(&profile_);
  ASSERT_TRUE(top_sites);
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
  first = nullptr;

  // Another profile over the same directory reads the stored list back.
  TestingProfile reopened(profile_.GetPath());
  scoped_refptr<history::TopSitesImpl> top_sites =
      TopSitesFactory::GetForProfile(&reopened);
  EXPECT_EQ(stored, top_sites->top_sites());

  // A stored list with the tiles at its head and one more entry.
  std::string json = R"({"urls": [)";
  for (const history::MostVisitedURL& entry : stored) {
    json += R"({"url": ")" + entry.url.spec() + R"(", "title": ")" +
            base::UTF16ToUTF8(entry.title) + R"("},)";
  }
  json += R"({"url": "https://other.test/", "title": "Other"}]})";
  TestingProfile other;
  ASSERT_TRUE(base::WriteFile(other.GetPath().Append("Top Sites"), json));
  top_sites = TopSitesFactory::GetForProfile(&other);
  history::MostVisitedURLList expected = stored;
  expected.emplace_back(GURL("https://other.test/"), u"Other");
  EXPECT_EQ(expected, top_sites->top_sites());
}

}  // namespace
