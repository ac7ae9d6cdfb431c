/*
 * Sends favicon requests to a FaviconSource and compares the bytes that come back. SetUp stores
 * text in place of images, so an answer shows by itself whether it came from the favicon service
 * or from a bundled resource. The cases cover the order of the two, the exact match of tile
 * addresses and malformed requests.
 */
#include "chrome/browser/ui/webui/favicon_source.h"

#include <string>

#include "base/at_exit.h"
#include "base/functional/bind.h"
#include "base/memory/ref_counted_memory.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "chrome/browser/favicon/favicon_service_factory.h"
#include "chrome/grit/theme_resources.h"
#include "chrome/test/base/testing_profile.h"
#include "components/favicon/core/favicon_service.h"
#include "gtest/gtest.h"
#include "ui/base/resource/resource_bundle.h"
#include "url/gurl.h"

namespace {

// What a request got: a resource's bytes, a stored icon's text, or "null".
std::string Answer(FaviconSource& source, const std::string& url) {
  // Stays as it is if the callback has not run by the time of the return, which keeps a missing
  // answer apart from a null one.
  std::string answer = "unanswered";
  // The callback writes through a pointer to a local variable, so it must run before
  // StartDataRequest returns.
  source.StartDataRequest(
      GURL(url),
      base::BindOnce(
          [](std::string* out, scoped_refptr<base::RefCountedMemory> data) {
            *out = data ? std::string(data->as_string_view()) : "null";
          },
          &answer));
  return answer;
}

std::string Resource(int id, ui::ResourceScaleFactor scale_factor) {
  // Loaded straight from the bundle, so the expected bytes do not pass through the class under
  // test.
  return std::string(ui::ResourceBundle::GetSharedInstance()
                         .LoadDataResourceBytesForScale(id, scale_factor)
                         ->as_string_view());
}

class FaviconSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    favicon::FaviconService* favicons =
        FaviconServiceFactory::GetForProfile(&profile_);
    // The home address gets a stored icon too, although it is a tile: only so can a test show that
    // the bundled icon wins. The last two resemble the tile's address but differ in fragment or
    // path.
    for (const char* url : {zuv::ZuvDefaultHomepageUrl, "https://a.test/",
                            "https://www.baidu.com/?tn=vexo_pg#frag",
                            "https://www.baidu.com/x?tn=vexo_pg"}) {
      favicons->SetFavicon(GURL(url),
                           base::MakeRefCounted<base::RefCountedString>(
                               "stored " + std::string(url)));
    }
  }

  // Declared first and so destroyed last: singletons made during a test end with it, after the
  // profile is gone.
  base::ShadowingAtExitManager at_exit_;
  TestingProfile profile_;
  // Stands after profile_, whose address it keeps.
  FaviconSource source_{&profile_};
};

TEST_F(FaviconSourceTest, TileAddressesGetTheirIconBeforeStoredOnes) {
  const std::string home = zuv::ZuvDefaultHomepageUrl;
  const std::string icon_100 = Resource(IDR_BAIDU_ICON_16, ui::k100Percent);
  const std::string icon_200 = Resource(IDR_BAIDU_ICON_16, ui::k200Percent);
  // If both scales had the same bytes, the @2x rows could not tell whether the scale was obeyed.
  ASSERT_NE(icon_100, icon_200);
  // The row with capitals and port 443 still finds the tile, because GURL lower-cases scheme and
  // host and drops the default port. An empty fragment, a bare "#", stays part of the address, so
  // that row misses the tile and, with nothing stored for it, gives "null".
  struct {
    std::string url;
    std::string expected;
  } cases[] = {
      {"chrome://favicon/" + home, icon_100},
      {"chrome://favicon/size/16@1x/" + home, icon_100},
      {"chrome://favicon/size/16@2x/" + home, icon_200},
      {"chrome://favicon/size/32@2x/HTTPS://WWW.BAIDU.COM:443/?tn=vexo_pg",
       icon_200},
      {"chrome://favicon/" + std::string(zuv::kTile1688Url),
       Resource(IDR_1688_ICON_16, ui::k100Percent)},
      {"chrome://favicon/" + std::string(zuv::kTileJdUrl),
       Resource(IDR_JD_ICON_16, ui::k100Percent)},
      {"chrome://favicon/" + std::string(zuv::kTileTaobaoUrl),
       Resource(IDR_TAOBAO_ICON_16, ui::k100Percent)},
      {"chrome://favicon/size/16@2x/" + std::string(zuv::kTileHao123Url),
       Resource(IDR_HAO123_ICON_16, ui::k200Percent)},
      // Not a tile's address in its canonical form: the stored icons answer.
      {"chrome://favicon/https://www.baidu.com/x?tn=vexo_pg",
       "stored https://www.baidu.com/x?tn=vexo_pg"},
      {"chrome://favicon/https://www.baidu.com/?tn=vexo_pg#frag",
       "stored https://www.baidu.com/?tn=vexo_pg#frag"},
      {"chrome://favicon/https://www.baidu.com/?tn=vexo_pg#", "null"},
      {"chrome://favicon/https://www.baidu.com/?tn=vexo_pg&x", "null"},
      {"chrome://favicon/https://www.baidu.com/?tn=vexo_pG", "null"},
      {"chrome://favicon/https://www.baidu.com/", "null"},
      {"chrome://favicon/http://www.baidu.com/?tn=vexo_pg", "null"},
      {"chrome://favicon/https://a.test/", "stored https://a.test/"},
      // Malformed requests get nothing.
      {"chrome://favicon/", "null"},
      {"chrome://favicon/size/16@3x/" + home, "null"},
      {"chrome://favicon/size/16/" + home, "null"},
      {"chrome://favicon/nothing", "null"},
      {"chrome://theme/" + home, "null"},
      {"https://favicon/" + home, "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(c.expected, Answer(source_, c.url));
  }
}

// SetUp stored the icons through the original profile, so an answer here shows that the
// off-the-record source goes back to it.
TEST_F(FaviconSourceTest, OffTheRecordPagesUseTheOriginalProfiles) {
  FaviconSource source(
      profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true));
  EXPECT_EQ(IDR_BAIDU_ICON_16, source.GetPrepopulatedPageFaviconId(
                                   GURL(zuv::ZuvDefaultHomepageUrl)));
  EXPECT_EQ("stored https://a.test/",
            Answer(source, "chrome://favicon/https://a.test/"));
  // A stored icon does not make a page prepopulated: this address is answered above, yet has no
  // resource id.
  EXPECT_EQ(-1, source.GetPrepopulatedPageFaviconId(GURL("https://a.test/")));
}

}  // namespace
