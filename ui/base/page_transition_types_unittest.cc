/*
 * Checks the helpers that split a transition into the core type in its low byte and the qualifier
 * bits above. Combined values go through PageTransitionFromInt(), which also has to cope with
 * unknown core types.
 */
#include "ui/base/page_transition_types.h"

#include <string>

#include "gtest/gtest.h"

namespace ui {
namespace {

TEST(PageTransitionTest, CoreTypeIgnoresQualifiers) {
  // Combining two enumerators with "|" gives a plain integer, here 0x02000001, which has to be
  // turned back into a PageTransition.
  const auto typed_from_bar = PageTransitionFromInt(
      PAGE_TRANSITION_TYPED | PAGE_TRANSITION_FROM_ADDRESS_BAR);
  EXPECT_TRUE(PageTransitionCoreTypeIs(typed_from_bar, PAGE_TRANSITION_TYPED));
  EXPECT_FALSE(PageTransitionTypeIncludingQualifiersIs(typed_from_bar,
                                                       PAGE_TRANSITION_TYPED));
  EXPECT_FALSE(PageTransitionCoreTypeIs(typed_from_bar, PAGE_TRANSITION_LINK));
  EXPECT_EQ(PAGE_TRANSITION_TYPED,
            PageTransitionStripQualifier(typed_from_bar));
  EXPECT_EQ(PAGE_TRANSITION_FROM_ADDRESS_BAR,
            PageTransitionGetQualifier(typed_from_bar));
  // The top bit is a qualifier, not a sign.
  const auto redirect = PageTransitionFromInt(static_cast<int32_t>(
      PAGE_TRANSITION_GENERATED | PAGE_TRANSITION_SERVER_REDIRECT));
  EXPECT_TRUE(PageTransitionCoreTypeIs(redirect, PAGE_TRANSITION_GENERATED));
  // One of the two bits in the redirect mask is enough: 0x80000005 & 0xC0000000 leaves 0x80000000.
  EXPECT_TRUE(PageTransitionIsRedirect(redirect));
}

TEST(PageTransitionTest, FromIntAndValidity) {
  // 10 is the last known core type and 11 the first unknown one. An unknown low byte is cleared,
  // which gives LINK because LINK is 0: 0x0200000B becomes 0x02000000, with its qualifier kept.
  struct Case {
    int32_t value;
    bool valid;
    uint32_t result;
  } cases[] = {
      {0, true, PAGE_TRANSITION_LINK},
      {5, true, PAGE_TRANSITION_GENERATED},
      {10, true, PAGE_TRANSITION_KEYWORD_GENERATED},
      {11, false, PAGE_TRANSITION_LINK},
      {0xFF, false, PAGE_TRANSITION_LINK},
      {0x0200000B, false, PAGE_TRANSITION_FROM_ADDRESS_BAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.valid, PageTransitionIsValidType(c.value));
    EXPECT_EQ(c.result, static_cast<uint32_t>(PageTransitionFromInt(c.value)));
  }
}

TEST(PageTransitionTest, Kinds) {
  EXPECT_FALSE(PageTransitionIsMainFrame(PAGE_TRANSITION_AUTO_SUBFRAME));
  EXPECT_FALSE(PageTransitionIsMainFrame(PAGE_TRANSITION_MANUAL_SUBFRAME));
  EXPECT_TRUE(PageTransitionIsMainFrame(PAGE_TRANSITION_AUTO_BOOKMARK));
  EXPECT_FALSE(PageTransitionIsNewNavigation(PAGE_TRANSITION_RELOAD));
  // LINK alone would count as new; the qualifier is what rules it out.
  EXPECT_FALSE(PageTransitionIsNewNavigation(PageTransitionFromInt(
      PAGE_TRANSITION_LINK | PAGE_TRANSITION_FORWARD_BACK)));
  EXPECT_TRUE(PageTransitionIsNewNavigation(PAGE_TRANSITION_TYPED));
  EXPECT_FALSE(PageTransitionIsRedirect(PAGE_TRANSITION_LINK));
  // The std::string makes this compare the text; two char pointers would be compared by address.
  EXPECT_EQ(std::string("generated"),
            PageTransitionGetCoreTransitionString(PAGE_TRANSITION_GENERATED));
  EXPECT_EQ(
      std::string("keyword_generated"),
      PageTransitionGetCoreTransitionString(PAGE_TRANSITION_KEYWORD_GENERATED));
  // Cast directly, because PageTransitionFromInt() would turn 11 into LINK and the name would be
  // "link" instead of null.
  EXPECT_EQ(nullptr, PageTransitionGetCoreTransitionString(
                         PageTransition(PAGE_TRANSITION_LAST_CORE + 1)));
}

}  // namespace
}  // namespace ui
