#include "net/base/url_util.h"

#include "gtest/gtest.h"

namespace net {
namespace {

TEST(UrlUtilTest, AppendQueryParameter) {
  struct Case {
    const char* url;
    const char* name;
    const char* value;
    const char* expected;
  } cases[] = {
      {"https://a.test/p", "hl", "en-US", "https://a.test/p?hl=en-US"},
      {"https://a.test/p?x=1", "hl", "zh-CN", "https://a.test/p?x=1&hl=zh-CN"},
      // An empty query takes the pair without a separator.
      {"https://a.test/p?", "k", "v", "https://a.test/p?k=v"},
      // The ref stays last.
      {"https://a.test/p?x=1#top", "k", "v", "https://a.test/p?x=1&k=v#top"},
      {"https://a.test/#a?b", "k", "v", "https://a.test/?k=v#a?b"},
      // A value can never add or displace a key.
      {"https://a.test/", "k", "a&b=c#d", "https://a.test/?k=a%26b%3Dc%23d"},
      {"https://a.test/", "a b", "c d", "https://a.test/?a+b=c+d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const GURL result = AppendQueryParameter(GURL(c.url), c.name, c.value);
    EXPECT_TRUE(result.is_valid());
    EXPECT_EQ(c.expected, result.spec());
  }
}

TEST(UrlUtilTest, InvalidUrlUnchanged) {
  const GURL invalid("not a url");
  const GURL result = AppendQueryParameter(invalid, "k", "v");
  EXPECT_FALSE(result.is_valid());
  EXPECT_EQ(invalid.possibly_invalid_spec(), result.possibly_invalid_spec());
}

}  // namespace
}  // namespace net
