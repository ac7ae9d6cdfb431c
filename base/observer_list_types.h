#ifndef BASE_OBSERVER_LIST_TYPES_H_
#define BASE_OBSERVER_LIST_TYPES_H_

namespace base {

// Base of observers kept in a base::ObserverList.
class CheckedObserver {
 public:
  CheckedObserver() = default;
  CheckedObserver(const CheckedObserver&) = delete;
  CheckedObserver& operator=(const CheckedObserver&) = delete;

 protected:
  virtual ~CheckedObserver() = default;
};

}  // namespace base

#endif  // BASE_OBSERVER_LIST_TYPES_H_
