/*
 * Exercises binding and running callbacks through small helpers whose results show how bound state
 * is stored, passed and freed. Add() and TakeUnique() return sums that reveal which arguments
 * arrived, Counter keeps a running total across calls, and DestructionFlag reports when its owner
 * lets go. Once callbacks held in variables are run through std::move because their Run() accepts
 * only rvalues.
 */
#include "base/functional/bind.h"

#include <memory>
#include <string>
#include <utility>

#include "base/functional/callback.h"
#include "base/functional/callback_helpers.h"
#include "gtest/gtest.h"

namespace base {
namespace {

int Add(int a, int b) {
  return a + b;
}

int TakeUnique(std::unique_ptr<int> value, int extra) {
  return *value + extra;
}

class Counter {
 public:
  void Increment(int by) { total_ += by; }
  int total() const { return total_; }
  std::string Describe(const std::string& prefix) const {
    return prefix + std::to_string(total_);
  }

 private:
  int total_ = 0;
};

// Sets a flag when destroyed, to show when bound state is freed.
class DestructionFlag {
 public:
  explicit DestructionFlag(bool* destroyed) : destroyed_(destroyed) {}
  // Clearing the source leaves one live owner of the flag. Without this, temporaries destroyed
  // while BindOnce moves the argument into storage would report destruction before the callback
  // ran.
  DestructionFlag(DestructionFlag&& other)
      : destroyed_(std::exchange(other.destroyed_, nullptr)) {}
  ~DestructionFlag() {
    if (destroyed_)
      *destroyed_ = true;
  }

 private:
  bool* destroyed_;
};

TEST(CallbackTest, FreeFunctionWithLeadingBoundArgument) {
  OnceCallback<int(int)> once = BindOnce(&Add, 2);
  EXPECT_EQ(std::move(once).Run(3), 5);
  // Reading the moved-from callback is deliberate: Run() takes the holder out, leaving it null.
  EXPECT_TRUE(once.is_null());

  RepeatingCallback<int(int)> repeating = BindRepeating(&Add, 10);
  EXPECT_EQ(repeating.Run(1), 11);
  EXPECT_EQ(repeating.Run(2), 12);
  RepeatingCallback<int(int)> copy = repeating;
  EXPECT_EQ(copy.Run(3), 13);
  EXPECT_TRUE(copy == repeating);
  // Equality compares the shared state pointer, so a second bind of the same function and argument
  // still differs.
  EXPECT_FALSE(copy == BindRepeating(&Add, 10));
}

TEST(CallbackTest, MoveOnlyBoundArgumentIsMovedIntoTheCall) {
  // TakeUnique() takes its pointer by value, so this compiles only because a once callback passes
  // bound arguments as rvalues. The result is 40 + 2.
  OnceCallback<int(int)> cb = BindOnce(&TakeUnique, std::make_unique<int>(40));
  EXPECT_EQ(std::move(cb).Run(2), 42);
}

TEST(CallbackTest, BoundStateIsFreedAfterRunAndOnReset) {
  bool destroyed = false;
  OnceClosure cb =
      BindOnce([](const DestructionFlag&) {}, DestructionFlag(&destroyed));
  EXPECT_FALSE(destroyed);
  std::move(cb).Run();
  // The callback is still in scope here, so the flag proves that running it, not leaving the
  // scope, freed the state.
  EXPECT_TRUE(destroyed);

  destroyed = false;
  OnceClosure unrun =
      BindOnce([](const DestructionFlag&) {}, DestructionFlag(&destroyed));
  ASSERT_TRUE(unrun);
  unrun.Reset();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(unrun);
}

TEST(CallbackTest, MemberFunctionsWithUnretainedReceiver) {
  Counter counter;
  RepeatingCallback<void(int)> inc =
      BindRepeating(&Counter::Increment, Unretained(&counter));
  inc.Run(2);
  inc.Run(3);
  BindOnce(&Counter::Increment, Unretained(&counter), 5).Run();
  // All three calls reached the same object through its pointer: 2 + 3 + 5.
  EXPECT_EQ(counter.total(), 10);

  OnceCallback<std::string()> describe =
      BindOnce(&Counter::Describe, Unretained(&counter), std::string("n="));
  EXPECT_EQ(std::move(describe).Run(), "n=10");
}

TEST(CallbackTest, Lambdas) {
  EXPECT_EQ(BindOnce([](int a, int b) { return a * b; }, 6).Run(7), 42);

  std::string copied = "abc";
  OnceCallback<size_t()> capturing =
      BindOnce([copied] { return copied.size(); });
  // The lambda captured its own copy, so clearing the original leaves the captured size at 3.
  copied.clear();
  EXPECT_EQ(std::move(capturing).Run(), 3u);

  auto owned = std::make_unique<int>(9);
  OnceCallback<int()> move_capture =
      BindOnce([owned = std::move(owned)]() mutable { return *owned; });
  EXPECT_EQ(std::move(move_capture).Run(), 9);

  int calls = 0;
  RepeatingClosure counting =
      BindRepeating([](int* calls) { ++*calls; }, &calls);
  counting.Run();
  counting.Run();
  EXPECT_EQ(calls, 2);
}

TEST(CallbackTest, CallbacksConvertAndBind) {
  int calls = 0;
  RepeatingClosure repeating =
      BindRepeating([](int* calls) { ++*calls; }, &calls);
  OnceClosure once = repeating;
  std::move(once).Run();
  EXPECT_EQ(calls, 1);

  OnceCallback<int(int, int)> add = BindOnce(&Add);
  // The bound functor is itself a callback, so it is invoked through its Run(), giving 1 + 2.
  EXPECT_EQ(BindOnce(std::move(add), 1).Run(2), 3);

  // A null source must stay null rather than become a non-null wrapper that fails its CHECK when
  // run.
  OnceClosure null_once = RepeatingClosure();
  EXPECT_TRUE(null_once.is_null());
}

TEST(CallbackTest, DoNothingMatchesAnyVoidSignature) {
  OnceCallback<void(int, const std::string&)> cb = DoNothing();
  std::move(cb).Run(1, "x");
  RepeatingClosure closure = DoNothing();
  closure.Run();
}

}  // namespace
}  // namespace base
