/*
 * Checks when reference-counted objects are destroyed, with plain and thread-safe counts. A test
 * passes the address of a local int to the object, whose destructor increments it, so the result
 * can still be read once the object is gone. The pointers are then copied, moved, reassigned or
 * shared between threads, and the counter is compared along the way.
 */
#include "base/memory/ref_counted.h"

#include <thread>
#include <utility>
#include <vector>

#include "gtest/gtest.h"

namespace {

// Counts its own destruction.
class Counted : public base::RefCounted<Counted> {
 public:
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}

 private:
  // Lets the base class reach the private destructor, which keeps outside code from deleting a
  // counted object directly.
  friend class base::RefCounted<Counted>;
  ~Counted() { ++*destroyed_; }

  int* const destroyed_;
};

class SharedBase : public base::RefCountedThreadSafe<SharedBase> {
 public:
  explicit SharedBase(int* destroyed) : destroyed_(destroyed) {}

 protected:
  friend class base::RefCountedThreadSafe<SharedBase>;
  // Virtual so that deletion through SharedBase also runs the destructor of SharedDerived.
  virtual ~SharedBase() { ++*destroyed_; }

 private:
  int* const destroyed_;
};

class SharedDerived : public SharedBase {
 public:
  using SharedBase::SharedBase;

 private:
  ~SharedDerived() override = default;
};

TEST(RefCountedTest, LastReferenceDeletesOnce) {
  int destroyed = 0;
  scoped_refptr<Counted> a = base::MakeRefCounted<Counted>(&destroyed);
  EXPECT_TRUE(a->HasOneRef());
  {
    scoped_refptr<Counted> copy = a;
    EXPECT_FALSE(a->HasOneRef());
    scoped_refptr<Counted> moved = std::move(copy);
    // The move passes on the reference of |copy| without changing the count, which stays at two:
    // |a| and |moved|.
    EXPECT_EQ(nullptr, copy.get());
    EXPECT_EQ(a, moved);
  }
  EXPECT_TRUE(a->HasOneRef());
  scoped_refptr<Counted>& self = a;
  // The by-value parameter raises the count to 2 and drops it back to 1, so it never reaches zero.
  a = self;  // Self-assignment keeps the object.
  EXPECT_EQ(0, destroyed);
  a = nullptr;
  EXPECT_EQ(1, destroyed);
  a.reset();
  EXPECT_EQ(1, destroyed);
}

TEST(RefCountedTest, ReassignReleasesTheOldObject) {
  int first = 0;
  int second = 0;
  scoped_refptr<Counted> p = base::MakeRefCounted<Counted>(&first);
  p = base::MakeRefCounted<Counted>(&second);
  EXPECT_EQ(1, first);
  EXPECT_EQ(0, second);
  // release() leaves the count alone, so the raw Release() below has to balance it.
  Counted* raw = p.release();
  EXPECT_FALSE(p);
  EXPECT_EQ(0, second);
  raw->Release();
  EXPECT_EQ(1, second);
}

TEST(RefCountedTest, DerivedConvertsAndDeletesThroughTheBase) {
  int destroyed = 0;
  scoped_refptr<SharedBase> base_ref =
      base::MakeRefCounted<SharedDerived>(&destroyed);
  scoped_refptr<SharedBase> copy(base_ref);
  base_ref.reset();
  EXPECT_EQ(0, destroyed);
  copy.reset();
  EXPECT_EQ(1, destroyed);
}

TEST(RefCountedTest, ThreadSafeCountFromManyThreads) {
  int destroyed = 0;
  scoped_refptr<SharedBase> shared =
      base::MakeRefCounted<SharedBase>(&destroyed);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    // Capturing by value gives each thread a reference of its own, gone once the thread is joined.
    threads.emplace_back([shared] {
      for (int j = 0; j < 1000; ++j)
        scoped_refptr<SharedBase> copy = shared;
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_TRUE(shared->HasOneRef());
  shared.reset();
  EXPECT_EQ(1, destroyed);
}

}  // namespace
