/*
 * Tables of hosts and URL pairs pin down the label rule and the comparison built on it. They mix
 * ordinary names with hosts that have no registrable domain.
 */
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

#include "gtest/gtest.h"
#include "url/gurl.h"

namespace net::registry_controlled_domains {
namespace {

TEST(RegistryControlledDomainTest, GetDomainAndRegistry) {
  const struct {
    const char* host;
    const char* domain;
  } kCases[] = {
      {"www.baidu.com", "baidu.com"},
      {"baidu.com", "baidu.com"},
      {"m.news.baidu.com.", "baidu.com"},
      {"WWW.Example.COM", "example.com"},
      {"search.yahoo.co.jp", "yahoo.co.jp"},
      {"www.google.com.hk", "google.com.hk"},
      {"co.jp", ""},
      {"www.co.uk.example", "uk.example"},
      {"com", ""},
      {"localhost", ""},
      {"127.0.0.1", ""},
      {"[::1]", ""},
      {"a..com", ""},
      {"", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.domain,
              GetDomainAndRegistry(c.host, EXCLUDE_PRIVATE_REGISTRIES))
        << c.host;
  }
}

TEST(RegistryControlledDomainTest, SameDomainOrHost) {
  // Scheme, port and path play no part: one address on two ports matches, while two addresses do
  // not. "about:blank" has no host and so does not even match itself.
  const struct {
    const char* a;
    const char* b;
    bool same;
  } kCases[] = {
      {"https://www.baidu.com/s", "http://m.baidu.com/", true},
      {"https://www.baidu.com/", "https://baidu.com.evil.example/", false},
      {"https://notbaidu.com/", "https://www.baidu.com/", false},
      {"https://search.yahoo.co.jp/", "https://www.yahoo.co.jp/", true},
      {"https://tw.search.yahoo.com/", "https://search.yahoo.co.jp/", false},
      {"http://127.0.0.1:1/", "http://127.0.0.1:2/", true},
      {"http://127.0.0.1/", "http://127.0.0.2/", false},
      {"http://localhost/", "http://localhost/x", true},
      {"about:blank", "about:blank", false},
  };
  for (const auto& c : kCases) {
    // The pair is printed on failure, since the boolean alone would not tell which row broke.
    EXPECT_EQ(c.same, SameDomainOrHost(GURL(c.a), GURL(c.b),
                                       EXCLUDE_PRIVATE_REGISTRIES))
        << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace net::registry_controlled_domains
