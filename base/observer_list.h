// A list of observers, for use on one sequence. Observers may be added or
// removed while the list is being iterated: a removed observer is not visited
// afterwards, an added one is visited by iterations that begin later.
//
//   for (Observer& observer : observers_)
//     observer.OnSomething();
#ifndef BASE_OBSERVER_LIST_H_
#define BASE_OBSERVER_LIST_H_

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/logging.h"
#include "base/observer_list_types.h"

namespace base {

template <class ObserverType>
class ObserverList {
 public:
  class Iter {
   public:
    Iter() = default;
    explicit Iter(const ObserverList* list)
        : list_(list), index_(0), end_(list->observers_.size()) {
      ++list_->iterating_;
      SkipRemoved();
    }
    Iter(const Iter& other) : Iter() { *this = other; }
    Iter& operator=(const Iter& other) {
      if (this == &other)
        return *this;
      Release();
      list_ = other.list_;
      index_ = other.index_;
      end_ = other.end_;
      if (list_)
        ++list_->iterating_;
      return *this;
    }
    ~Iter() { Release(); }

    ObserverType& operator*() const { return *list_->observers_[index_]; }
    ObserverType* operator->() const { return list_->observers_[index_]; }
    Iter& operator++() {
      ++index_;
      SkipRemoved();
      return *this;
    }
    // Only comparison with end() is meaningful.
    bool operator==(const Iter& other) const {
      return AtEnd() == other.AtEnd() && (AtEnd() || index_ == other.index_);
    }

   private:
    bool AtEnd() const { return !list_ || index_ >= end_; }
    void SkipRemoved() {
      while (index_ < end_ && !list_->observers_[index_])
        ++index_;
    }
    void Release() {
      if (list_ && --list_->iterating_ == 0)
        list_->Compact();
      list_ = nullptr;
    }

    const ObserverList* list_ = nullptr;
    size_t index_ = 0;
    size_t end_ = 0;
  };

  using iterator = Iter;
  using const_iterator = Iter;

  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;
  ~ObserverList() { CHECK(!iterating_); }

  // Adding an observer twice is an error.
  void AddObserver(ObserverType* observer) {
    CHECK(observer);
    CHECK(!HasObserver(observer)) << "observer added twice";
    observers_.push_back(observer);
  }

  // Removing an observer that is not in the list does nothing.
  void RemoveObserver(const ObserverType* observer) {
    auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (it == observers_.end())
      return;
    if (iterating_)
      *it = nullptr;
    else
      observers_.erase(it);
  }

  bool HasObserver(const ObserverType* observer) const {
    return observer && std::find(observers_.begin(), observers_.end(),
                                 observer) != observers_.end();
  }

  bool empty() const {
    return std::all_of(observers_.begin(), observers_.end(),
                       [](const ObserverType* o) { return !o; });
  }

  void Clear() {
    if (iterating_)
      std::fill(observers_.begin(), observers_.end(), nullptr);
    else
      observers_.clear();
  }

  Iter begin() const { return Iter(this); }
  Iter end() const { return Iter(); }

 private:
  void Compact() const {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), nullptr),
                     observers_.end());
  }

  // Mutable so that const iteration can defer removals.
  mutable std::vector<ObserverType*> observers_;
  mutable int iterating_ = 0;
};

}  // namespace base

#endif  // BASE_OBSERVER_LIST_H_
