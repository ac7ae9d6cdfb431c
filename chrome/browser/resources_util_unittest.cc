/*
 * Checks the generated theme table and the name lookup together: fixed leading rows, a round trip
 * for every row, and names that must not match.
 */
#include "chrome/browser/resources_util.h"

#include <set>
#include <string>
#include <string_view>

#include "chrome/grit/theme_resources_map.h"
#include "gtest/gtest.h"

namespace {

// Pins both the position and the id of the first six rows, so inserting a row before them fails
// here.
TEST(ResourcesUtilTest, VendorRowsComeFirstAndAreFoundByName) {
  struct {
    const char* name;
    int id;
  } rows[] = {
      {"IDR_BAIDU_LOGO", 16250},     {"IDR_BAIDU_ICON_16", 16251},
      {"IDR_HAO123_ICON_16", 16252}, {"IDR_JD_ICON_16", 16253},
      {"IDR_TAOBAO_ICON_16", 16254}, {"IDR_1688_ICON_16", 16255},
  };
  // Fatal on purpose, since the loop indexes the table up to this count.
  ASSERT_GE(kThemeResourcesSize, std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_STREQ(rows[i].name, kThemeResources[i].path);
    EXPECT_EQ(rows[i].id, kThemeResources[i].id);
    EXPECT_EQ(rows[i].id, ResourcesUtil::GetThemeResourceId(rows[i].name));
  }
}

TEST(ResourcesUtilTest, EveryRowIsFoundAndNamesAndIdsAreUnique) {
  std::set<std::string> names;
  std::set<int> ids;
  for (size_t i = 0; i < kThemeResourcesSize; ++i) {
    const webui::ResourcePath& row = kThemeResources[i];
    SCOPED_TRACE(row.path);
    EXPECT_EQ(row.id, ResourcesUtil::GetThemeResourceId(row.path));
    // insert reports false for a repeated value, which exposes duplicates.
    EXPECT_TRUE(names.insert(row.path).second);
    EXPECT_TRUE(ids.insert(row.id).second);
  }
}

TEST(ResourcesUtilTest, UnknownNamesGiveMinusOne) {
  // Near misses: shortened, lengthened, padded, lower case. The explicit length 15 keeps the NUL
  // after the 14 letters, so it counts as a different name.
  const std::string_view names[] = {
      "",
      "IDR_BAIDU_LOG",
      "IDR_BAIDU_LOGOX",
      "IDR_BAIDU_LOGO ",
      " IDR_BAIDU_LOGO",
      "idr_baidu_logo",
      std::string_view("IDR_BAIDU_LOGO\0", 15),
      "16250",
      "IDR_BAIDU_LOGO@2x",
  };
  for (std::string_view name : names) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(-1, ResourcesUtil::GetThemeResourceId(name));
  }
}

}  // namespace
