/*
 * Judges each URL in a table twice, with subdomains allowed and disallowed, while non-standard
 * ports stay refused; the port permission gets a check of its own at the end.
 */
#include "components/google/core/common/google_util.h"

#include "gtest/gtest.h"
#include "url/gurl.h"

namespace google_util {
namespace {

TEST(GoogleUtilTest, IsGoogleDomainUrl) {
  const struct {
    const char* url;
    bool with_subdomains;
    bool without_subdomains;
  } kCases[] = {
      {"https://www.google.com/search?q=x", true, true},
      {"https://google.com/", true, true},
      {"http://www.google.co.jp/", true, true},
      {"https://www.google.com.hk/", true, true},
      {"https://www.google.de./", true, true},
      {"https://WWW.GOOGLE.FR/", true, true},
      {"https://news.google.com/", true, false},
      {"https://a.b.google.co.uk/", true, false},
      {"https://www.google.example/", false, false},
      {"https://www.google.com.evil.example/", false, false},
      {"https://google.com.cn.example/", false, false},
      {"https://notgoogle.com/", false, false},
      {"https://www.google.c0/", false, false},
      {"https://www.google.com:8443/", false, false},
      {"ftp://www.google.com/", false, false},
      {"https://www.baidu.com/", false, false},
  };
  for (const auto& c : kCases) {
    const GURL url(c.url);
    EXPECT_EQ(c.with_subdomains, IsGoogleDomainUrl(url, ALLOW_SUBDOMAIN,
                                                   DISALLOW_NON_STANDARD_PORTS))
        << c.url;
    EXPECT_EQ(
        c.without_subdomains,
        IsGoogleDomainUrl(url, DISALLOW_SUBDOMAIN, DISALLOW_NON_STANDARD_PORTS))
        << c.url;
  }
  // The table refuses this same address, so the port permission alone makes the difference.
  EXPECT_TRUE(IsGoogleDomainUrl(GURL("https://www.google.com:8443/"),
                                DISALLOW_SUBDOMAIN, ALLOW_NON_STANDARD_PORTS));
}

}  // namespace
}  // namespace google_util
