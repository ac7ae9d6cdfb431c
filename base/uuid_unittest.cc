/*
 * Checks generated UUIDs by their format and by reading them back, and parsing by one good text
 * and several bad ones.
 */
#include "base/uuid.h"

#include <cctype>
#include <set>
#include <string>

#include "gtest/gtest.h"

namespace base {
namespace {

TEST(UuidTest, RandomV4Format) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const Uuid uuid = Uuid::GenerateRandomV4();
    ASSERT_TRUE(uuid.is_valid());
    const std::string& text = uuid.AsLowercaseString();
    ASSERT_EQ(text.size(), 36u);
    for (size_t j = 0; j < text.size(); ++j) {
      if (j == 8 || j == 13 || j == 18 || j == 23)
        EXPECT_EQ(text[j], '-') << text;
      else
        EXPECT_TRUE(std::isxdigit(text[j]) && !std::isupper(text[j])) << text;
    }
    // The digit after the second hyphen is the version; the one after the third starts with the
    // bits 10, which leaves 8, 9, a or b.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    EXPECT_EQ(Uuid::ParseLowercase(text), uuid);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(UuidTest, Parse) {
  const std::string upper = "0123ABCD-4567-89EF-ABCD-0123456789AB";
  EXPECT_EQ(Uuid::ParseCaseInsensitive(upper).AsLowercaseString(),
            "0123abcd-4567-89ef-abcd-0123456789ab");
  EXPECT_FALSE(Uuid::ParseLowercase(upper).is_valid());
  // In order: empty, one character short, '_' for the last hyphen, a non-hex 'g', and a digit
  // where the first hyphen belongs. The last three are 36 long, so only the per-character check
  // can reject them.
  for (const char* bad : {"", "0123abcd-4567-89ef-abcd-0123456789a",
                          "0123abcd-4567-89ef-abcd_0123456789ab",
                          "0123abcg-4567-89ef-abcd-0123456789ab",
                          "0123abcd45670-89ef-abcd-0123456789ab"}) {
    EXPECT_FALSE(Uuid::ParseCaseInsensitive(bad).is_valid()) << bad;
  }
  EXPECT_FALSE(Uuid().is_valid());
  EXPECT_EQ(Uuid().AsLowercaseString(), "");
}

}  // namespace
}  // namespace base
