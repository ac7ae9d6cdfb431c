/*
 * Runs a table of addresses through GetEngineType and compares the resulting types, covering
 * subdomains, national domains and hosts that belong to no engine.
 */
#include "components/search_engines/search_engine_utils.h"

#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

TEST(SearchEngineUtilsTest, GetEngineType) {
  const struct {
    const char* url;
    SearchEngineType type;
  } kCases[] = {
      {"https://www.google.com/search?q=x", SEARCH_ENGINE_GOOGLE},
      {"https://www.google.co.jp/search?q=x", SEARCH_ENGINE_GOOGLE},
      {"https://www.baidu.com/s?wd=x", SEARCH_ENGINE_BAIDU},
      // Any address on the Baidu domain, whoever added it.
      {"http://m.baidu.com/from=1/s?word=x", SEARCH_ENGINE_BAIDU},
      {"https://baidu.com/", SEARCH_ENGINE_BAIDU},
      {"https://www.baidu.com.evil.example/s?wd=x", SEARCH_ENGINE_OTHER},
      {"https://www.so.com/s?q=x", SEARCH_ENGINE_360},
      {"https://cn.bing.com/search?q=x", SEARCH_ENGINE_BING},
      {"https://www.sogou.com/web?query=x", SEARCH_ENGINE_SOGOU},
      {"https://hk.search.yahoo.com/search?p=x", SEARCH_ENGINE_YAHOO},
      {"https://search.yahoo.co.jp/search?p=x", SEARCH_ENGINE_YAHOOJP},
      {"https://coccoc.com/search#query=x", SEARCH_ENGINE_COCCOC},
      {"https://search.example/?q=x", SEARCH_ENGINE_OTHER},
      {"http://127.0.0.1:8080/?q=x", SEARCH_ENGINE_OTHER},
  };
  // Printing the address tells which row failed.
  for (const auto& c : kCases)
    EXPECT_EQ(c.type, SearchEngineUtils::GetEngineType(GURL(c.url))) << c.url;
}

}  // namespace
