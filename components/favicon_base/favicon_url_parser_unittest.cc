/*
 * Runs ParseFaviconPath() over tables of accepted and refused paths, then checks that
 * URLDataSource::URLToRequestPath() yields text in the form the parser expects, with the page's
 * query and fragment intact.
 */
#include "components/favicon_base/favicon_url_parser.h"

#include <string>

#include "content/public/browser/url_data_source.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace chrome {

namespace {

TEST(FaviconUrlParserTest, AcceptsThePageAloneOrWithSizeAndScale) {
  // Rows without a size part expect the struct's defaults, 16 and 1.0. In the last row only the
  // leading "size/1@1x/" is consumed; the later "size/2@2x/" is part of the page's path.
  struct {
    const char* path;
    const char* page_url;
    int size;
    float scale;
  } cases[] = {
      {"https://a.test/", "https://a.test/", 16, 1.0f},
      {"HTTPS://A.test:443", "https://a.test/", 16, 1.0f},
      {"https://a.test/p?q=1#f", "https://a.test/p?q=1#f", 16, 1.0f},
      {"size/16@1x/https://a.test/", "https://a.test/", 16, 1.0f},
      {"size/32@2x/http://a.test/x", "http://a.test/x", 32, 2.0f},
      {"size/256@2x/https://a.test/", "https://a.test/", 256, 2.0f},
      {"size/1@1x/https://a.test/size/2@2x/", "https://a.test/size/2@2x/", 1,
       1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ParsedFaviconPath parsed;
    ASSERT_TRUE(ParseFaviconPath(c.path, &parsed));
    EXPECT_EQ(GURL(c.page_url), parsed.page_url);
    EXPECT_EQ(c.size, parsed.size_in_dip);
    EXPECT_EQ(c.scale, parsed.device_scale_factor);
  }
}

TEST(FaviconUrlParserTest, RejectsMalformedPaths) {
  const char* paths[] = {
      "",
      "size/16@2x/",
      "size/16@2x",
      "size/16/https://a.test/",
      "size/@2x/https://a.test/",
      "size/016@2x/https://a.test/",
      "size/0@1x/https://a.test/",
      "size/-1@1x/https://a.test/",
      "size/+16@1x/https://a.test/",
      "size/257@1x/https://a.test/",
      "size/99999999999@1x/https://a.test/",
      "size/16@3x/https://a.test/",
      "size/16@1.5x/https://a.test/",
      "size/16@2X/https://a.test/",
      "size/16@@2x/https://a.test/",
      "size/16@2x//https://a.test/",
      "size/16 @2x/https://a.test/",
      "iconurl/https://a.test/",
      "not a url",
      "/https://a.test/",
  };
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    ParsedFaviconPath parsed;
    // Differs from the default of 16, so the check below notices if a failed parse overwrites the
    // caller's struct.
    parsed.size_in_dip = 99;
    EXPECT_FALSE(ParseFaviconPath(path, &parsed));
    EXPECT_EQ(99, parsed.size_in_dip);
  }
}

TEST(FaviconUrlParserTest, RequestPathKeepsQueryAndFragment) {
  struct {
    const char* url;
    const char* path;
  } cases[] = {
      {"chrome://favicon/https://a.test/?q=1#f", "https://a.test/?q=1#f"},
      {"chrome://favicon/size/16@2x/https://a.test/",
       "size/16@2x/https://a.test/"},
      {"chrome://favicon/", ""},
      {"chrome://favicon", ""},
      {"chrome://theme/IDR_X?y#z", "IDR_X?y#z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The '?' and '#' here are parsed as the chrome URL's own query and fragment, so they have to
    // be joined to the path again for the page's address to survive.
    EXPECT_EQ(c.path, content::URLDataSource::URLToRequestPath(GURL(c.url)));
  }
}

}  // namespace

}  // namespace chrome
