/*
 * Checks that data is found under its own key and destroyed on replacement, on removal and with
 * its owner.
 */
#include "base/supports_user_data.h"

#include <atomic>
#include <memory>

#include "base/test/destruction_flag.h"
#include "gtest/gtest.h"

namespace base {
namespace {

// Data tied to a bool of the test, which is expected to be true once the data is destroyed.
class FlagData : public SupportsUserData::Data {
 public:
  explicit FlagData(std::atomic<bool>* destroyed) : flag_(destroyed) {}

 private:
  test::DestructionFlag flag_;
};

// Only the addresses serve as keys, so the equal values do not clash.
constexpr char kKeyA = 0;
constexpr char kKeyB = 0;

TEST(SupportsUserDataTest, DataIsKeptByKeyAndDestroyedWhenReplacedOrRemoved) {
  // Declared before |owner| and so destroyed after it: the data under kKeyB still refers to its
  // bool when |owner| goes.
  std::atomic<bool> first_gone = false, second_gone = false, other_gone = false;
  SupportsUserData owner;
  EXPECT_EQ(nullptr, owner.GetUserData(&kKeyA));

  owner.SetUserData(&kKeyA, std::make_unique<FlagData>(&first_gone));
  owner.SetUserData(&kKeyB, std::make_unique<FlagData>(&other_gone));
  SupportsUserData::Data* first = owner.GetUserData(&kKeyA);
  ASSERT_NE(nullptr, first);
  EXPECT_NE(first, owner.GetUserData(&kKeyB));

  // This destroys the first data, so |first| must not be used from here on.
  owner.SetUserData(&kKeyA, std::make_unique<FlagData>(&second_gone));
  EXPECT_TRUE(first_gone);
  EXPECT_FALSE(second_gone);

  owner.RemoveUserData(&kKeyA);
  EXPECT_TRUE(second_gone);
  EXPECT_EQ(nullptr, owner.GetUserData(&kKeyA));
  owner.RemoveUserData(&kKeyA);  // Nothing left: no effect.
  EXPECT_FALSE(other_gone);
}

TEST(SupportsUserDataTest, DataDiesWithItsOwner) {
  std::atomic<bool> gone = false;
  {
    SupportsUserData owner;
    owner.SetUserData(&kKeyA, std::make_unique<FlagData>(&gone));
  }
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace base
