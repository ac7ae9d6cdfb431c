// How the user arrived at a page: one core type in the low byte, qualifier
// bits above it.
#ifndef UI_BASE_PAGE_TRANSITION_TYPES_H_
#define UI_BASE_PAGE_TRANSITION_TYPES_H_

#include <stdint.h>

namespace ui {

enum PageTransition : uint32_t {
  PAGE_TRANSITION_FIRST = 0,
  // Core types.
  PAGE_TRANSITION_LINK = PAGE_TRANSITION_FIRST,
  PAGE_TRANSITION_TYPED = 1,
  PAGE_TRANSITION_AUTO_BOOKMARK = 2,
  PAGE_TRANSITION_AUTO_SUBFRAME = 3,
  PAGE_TRANSITION_MANUAL_SUBFRAME = 4,
  PAGE_TRANSITION_GENERATED = 5,
  PAGE_TRANSITION_AUTO_TOPLEVEL = 6,
  PAGE_TRANSITION_FORM_SUBMIT = 7,
  PAGE_TRANSITION_RELOAD = 8,
  PAGE_TRANSITION_KEYWORD = 9,
  PAGE_TRANSITION_KEYWORD_GENERATED = 10,
  PAGE_TRANSITION_LAST_CORE = PAGE_TRANSITION_KEYWORD_GENERATED,
  PAGE_TRANSITION_CORE_MASK = 0xFF,

  // Qualifiers.
  PAGE_TRANSITION_BLOCKED = 0x00800000,
  PAGE_TRANSITION_FORWARD_BACK = 0x01000000,
  PAGE_TRANSITION_FROM_ADDRESS_BAR = 0x02000000,
  PAGE_TRANSITION_HOME_PAGE = 0x04000000,
  PAGE_TRANSITION_FROM_API = 0x08000000,
  PAGE_TRANSITION_CHAIN_START = 0x10000000,
  PAGE_TRANSITION_CHAIN_END = 0x20000000,
  PAGE_TRANSITION_CLIENT_REDIRECT = 0x40000000,
  PAGE_TRANSITION_SERVER_REDIRECT = 0x80000000,
  PAGE_TRANSITION_IS_REDIRECT_MASK = 0xC0000000,
  PAGE_TRANSITION_QUALIFIER_MASK = 0xFFFFFF00,
};

// Whether the core types of |lhs| and |rhs| are equal, qualifiers ignored.
constexpr bool PageTransitionCoreTypeIs(PageTransition lhs,
                                        PageTransition rhs) {
  return (lhs & PAGE_TRANSITION_CORE_MASK) == (rhs & PAGE_TRANSITION_CORE_MASK);
}

// Whether |lhs| and |rhs| are equal, qualifiers included.
constexpr bool PageTransitionTypeIncludingQualifiersIs(PageTransition lhs,
                                                       PageTransition rhs) {
  return static_cast<uint32_t>(lhs) == static_cast<uint32_t>(rhs);
}

constexpr PageTransition PageTransitionStripQualifier(PageTransition type) {
  return static_cast<PageTransition>(type & PAGE_TRANSITION_CORE_MASK);
}

constexpr PageTransition PageTransitionGetQualifier(PageTransition type) {
  return static_cast<PageTransition>(type & PAGE_TRANSITION_QUALIFIER_MASK);
}

// Whether |type| is a core type (LINK to KEYWORD_GENERATED) with any
// qualifiers.
constexpr bool PageTransitionIsValidType(int32_t type) {
  const uint32_t core = static_cast<uint32_t>(type) & PAGE_TRANSITION_CORE_MASK;
  return core <= PAGE_TRANSITION_LAST_CORE;
}

// |type| as a transition; a value with an unknown core type becomes LINK with
// the same qualifiers.
constexpr PageTransition PageTransitionFromInt(int32_t type) {
  const uint32_t bits = static_cast<uint32_t>(type);
  if (!PageTransitionIsValidType(type))
    return static_cast<PageTransition>(bits & PAGE_TRANSITION_QUALIFIER_MASK);
  return static_cast<PageTransition>(bits);
}

constexpr bool PageTransitionIsMainFrame(PageTransition type) {
  return !PageTransitionCoreTypeIs(type, PAGE_TRANSITION_AUTO_SUBFRAME) &&
         !PageTransitionCoreTypeIs(type, PAGE_TRANSITION_MANUAL_SUBFRAME);
}

constexpr bool PageTransitionIsRedirect(PageTransition type) {
  return (type & PAGE_TRANSITION_IS_REDIRECT_MASK) != 0;
}

// Whether |type| makes a new entry (not a reload or a back/forward move).
constexpr bool PageTransitionIsNewNavigation(PageTransition type) {
  return (type & PAGE_TRANSITION_FORWARD_BACK) == 0 &&
         !PageTransitionCoreTypeIs(type, PAGE_TRANSITION_RELOAD);
}

// The core type's name ("link", "typed", ...); null for an unknown one.
const char* PageTransitionGetCoreTransitionString(PageTransition type);

}  // namespace ui

#endif  // UI_BASE_PAGE_TRANSITION_TYPES_H_
