/*
 * Tests that concurrent first calls to a Singleton share one object and that leaving an at-exit
 * scope deletes it. Instance counts its constructions and destructions in two global atomics,
 * which the fixture zeroes before each test, and takes its generation from the first. A
 * ShadowingAtExitManager declared before the first GetInstance() bounds the life of the instance.
 */
#include "base/memory/singleton.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "base/at_exit.h"
#include "gtest/gtest.h"

namespace base {
namespace {

std::atomic<int> g_constructed{0};
std::atomic<int> g_destroyed{0};

class Instance {
 public:
  static Instance* GetInstance() { return Singleton<Instance>::get(); }
  int generation() const { return generation_; }

 private:
  friend struct DefaultSingletonTraits<Instance>;

  Instance() : generation_(++g_constructed) {
    // Widens the window in which concurrent first calls could race.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~Instance() { ++g_destroyed; }

  const int generation_;
};

class SingletonTest : public testing::Test {
 protected:
  SingletonTest() {
    g_constructed = 0;
    g_destroyed = 0;
  }
};

TEST_F(SingletonTest, ConcurrentFirstCallsCreateOneInstance) {
  ShadowingAtExitManager at_exit;
  // Holds the threads in a spin until all eight are started, so that their first calls overlap.
  std::atomic<bool> go{false};
  std::vector<Instance*> seen(8);
  std::vector<std::thread> threads;
  // The vector has its full size already, so the captured references stay valid and each thread
  // writes its own element.
  for (auto& slot : seen) {
    threads.emplace_back([&go, &slot] {
      while (!go) {
      }
      slot = Instance::GetInstance();
    });
  }
  go = true;
  for (auto& thread : threads)
    thread.join();
  for (Instance* instance : seen)
    EXPECT_EQ(instance, seen[0]);
  EXPECT_EQ(g_constructed, 1);
}

TEST_F(SingletonTest, AtExitDeletesAndANewScopeGetsAFreshInstance) {
  {
    ShadowingAtExitManager at_exit;
    EXPECT_EQ(Instance::GetInstance()->generation(), 1);
    EXPECT_EQ(Instance::GetInstance()->generation(), 1);
    EXPECT_EQ(g_destroyed, 0);
  }
  EXPECT_EQ(g_destroyed, 1);
  {
    ShadowingAtExitManager at_exit;
    // Leaving the first scope cleared the stored pointer, so this call constructs again and the
    // count goes from 1 to 2.
    EXPECT_EQ(Instance::GetInstance()->generation(), 2);
  }
  EXPECT_EQ(g_destroyed, 2);
}

}  // namespace
}  // namespace base
