/*
 * Tests an ObserverList that changes while it is being iterated. Notify() walks the list, and each
 * Recorder logs itself in the shared |calls_| before it removes or adds an observer as its fields
 * direct. Comparing |calls_| after a pass shows who was visited and in what order.
 */
#include "base/observer_list.h"

#include <vector>

#include "gtest/gtest.h"

namespace base {
namespace {

class Observer : public CheckedObserver {
 public:
  virtual void OnEvent() = 0;
};

// Records its calls and runs an action on the list while notified.
class Recorder : public Observer {
 public:
  Recorder(std::vector<Recorder*>* calls, ObserverList<Observer>* list)
      : calls_(calls), list_(list) {}
  void OnEvent() override {
    calls_->push_back(this);
    // |remove_| stays set, so later notifications repeat the removal, which does nothing once the
    // observer is gone.
    if (remove_)
      list_->RemoveObserver(remove_);
    if (add_)
      list_->AddObserver(std::exchange(add_, nullptr));
  }

  Recorder* remove_ = nullptr;
  Recorder* add_ = nullptr;

 private:
  std::vector<Recorder*>* calls_;
  ObserverList<Observer>* list_;
};

class ObserverListTest : public testing::Test {
 protected:
  void Notify() {
    for (Observer& observer : list_)
      observer.OnEvent();
  }

  std::vector<Recorder*> calls_;
  ObserverList<Observer> list_;
  Recorder a_{&calls_, &list_}, b_{&calls_, &list_}, c_{&calls_, &list_};
};

TEST_F(ObserverListTest, AddRemoveAndHas) {
  list_.AddObserver(&a_);
  list_.AddObserver(&b_);
  EXPECT_TRUE(list_.HasObserver(&a_));
  list_.RemoveObserver(&c_);  // Never added: no effect.
  list_.RemoveObserver(&a_);
  EXPECT_FALSE(list_.HasObserver(&a_));
  Notify();
  EXPECT_EQ(calls_, (std::vector<Recorder*>{&b_}));
}

TEST_F(ObserverListTest, RemovalDuringIteration) {
  struct Case {
    const char* name;
    Recorder* remover;
    Recorder* removed;
    std::vector<Recorder*> first_pass;
  };
  // For "later", |a_| removes |c_| before the iterator gets there, so |c_| misses the first pass.
  // In the other two cases the removed observer has already been called, so all three appear.
  const Case cases[] = {
      {"self", &a_, &a_, {&a_, &b_, &c_}},
      {"later", &a_, &c_, {&a_, &b_}},
      {"earlier", &c_, &a_, {&a_, &b_, &c_}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Empties the list left by the previous case, since adding an observer still in it would fail
    // a CHECK.
    list_.Clear();
    calls_.clear();
    for (Recorder* r : {&a_, &b_, &c_}) {
      r->remove_ = nullptr;
      list_.AddObserver(r);
    }
    test.remover->remove_ = test.removed;
    Notify();
    EXPECT_EQ(calls_, test.first_pass);
    EXPECT_FALSE(list_.HasObserver(test.removed));
    test.remover->remove_ = nullptr;
    calls_.clear();
    Notify();
    EXPECT_EQ(calls_.size(), 2u);
  }
}

TEST_F(ObserverListTest, ObserverAddedDuringIterationWaitsForTheNextOne) {
  list_.AddObserver(&a_);
  // The iterator fixes its end at size 1 when the pass begins, so |b_|, appended at index 1, waits
  // for the second pass.
  a_.add_ = &b_;
  Notify();
  EXPECT_EQ(calls_, (std::vector<Recorder*>{&a_}));
  calls_.clear();
  Notify();
  EXPECT_EQ(calls_, (std::vector<Recorder*>{&a_, &b_}));
}

}  // namespace
}  // namespace base
