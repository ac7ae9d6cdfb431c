/*
 * Names the core type of a transition, ignoring its qualifiers.
 */
#include "ui/base/page_transition_types.h"

namespace ui {

const char* PageTransitionGetCoreTransitionString(PageTransition type) {
  // Indexed by core type, so the order must follow the enum: 5 (GENERATED) gives "generated".
  // Raising PAGE_TRANSITION_LAST_CORE needs a new entry.
  static constexpr const char* kNames[] = {
      "link",
      "typed",
      "auto_bookmark",
      "auto_subframe",
      "manual_subframe",
      "generated",
      "auto_toplevel",
      "form_submit",
      "reload",
      "keyword",
      "keyword_generated",
  };
  const uint32_t core = type & PAGE_TRANSITION_CORE_MASK;
  if (core > PAGE_TRANSITION_LAST_CORE)
    return nullptr;
  return kNames[core];
}

}  // namespace ui
