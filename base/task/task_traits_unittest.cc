/*
 * Checks that traits hold the attributes given and keep the defaults for the rest. Declaring them
 * constexpr also makes the compiler confirm that they can be built in constant expressions.
 */
#include "base/task/task_traits.h"

#include "gtest/gtest.h"

namespace base {
namespace {

TEST(TaskTraitsTest, Defaults) {
  // Uses the default constructor, as the variadic one requires at least one argument.
  constexpr TaskTraits traits;
  EXPECT_FALSE(traits.may_block());
  EXPECT_EQ(traits.priority(), TaskPriority::USER_VISIBLE);
  EXPECT_EQ(traits.shutdown_behavior(), TaskShutdownBehavior::SKIP_ON_SHUTDOWN);
  EXPECT_EQ(traits.thread_policy(), ThreadPolicy::PREFER_BACKGROUND);
}

TEST(TaskTraitsTest, AnyOrderGivesTheSameTraits) {
  constexpr TaskTraits a = {MayBlock(), TaskPriority::BEST_EFFORT,
                            TaskShutdownBehavior::BLOCK_SHUTDOWN,
                            ThreadPolicy::MUST_USE_FOREGROUND};
  // The type of each argument selects the Apply() overload, and each overload sets a different
  // member, so the position has no influence.
  constexpr TaskTraits b = {ThreadPolicy::MUST_USE_FOREGROUND,
                            TaskShutdownBehavior::BLOCK_SHUTDOWN, MayBlock(),
                            TaskPriority::BEST_EFFORT};
  // The defaulted operator== compares every member, here at compile time.
  static_assert(a == b);
  EXPECT_TRUE(a.may_block());
  EXPECT_EQ(a.priority(), TaskPriority::BEST_EFFORT);
  EXPECT_EQ(a.shutdown_behavior(), TaskShutdownBehavior::BLOCK_SHUTDOWN);
  EXPECT_EQ(a.thread_policy(), ThreadPolicy::MUST_USE_FOREGROUND);
}

TEST(TaskTraitsTest, PartialTraitsKeepOtherDefaults) {
  constexpr TaskTraits traits = {TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN};
  EXPECT_FALSE(traits.may_block());
  EXPECT_EQ(traits.priority(), TaskPriority::USER_VISIBLE);
  EXPECT_EQ(traits.shutdown_behavior(),
            TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN);
  // Apply() runs just for the priority, so the shutdown behavior keeps its initializer.
  constexpr TaskTraits only_priority = {TaskPriority::USER_BLOCKING};
  EXPECT_EQ(only_priority.priority(), TaskPriority::USER_BLOCKING);
  EXPECT_EQ(only_priority.shutdown_behavior(),
            TaskShutdownBehavior::SKIP_ON_SHUTDOWN);
}

}  // namespace
}  // namespace base
