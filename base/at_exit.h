// Runs registered callbacks when the outermost manager in scope is destroyed,
// in reverse order of registration. Process-lifetime singletons register here.
#ifndef BASE_AT_EXIT_H_
#define BASE_AT_EXIT_H_

#include <mutex>
#include <utility>
#include <vector>

namespace base {

class AtExitManager {
 public:
  using AtExitCallbackType = void (*)(void*);

  AtExitManager();
  AtExitManager(const AtExitManager&) = delete;
  AtExitManager& operator=(const AtExitManager&) = delete;
  // Runs the callbacks registered with this manager.
  ~AtExitManager();

  // Registers with the innermost manager; there must be one.
  static void RegisterCallback(AtExitCallbackType func, void* param);
  // Runs and clears the innermost manager's callbacks now.
  static void ProcessCallbacksNow();

 protected:
  // A shadowing manager hides the one in scope until it is destroyed.
  explicit AtExitManager(bool shadow);

 private:
  std::mutex lock_;
  std::vector<std::pair<AtExitCallbackType, void*>> callbacks_;
  AtExitManager* next_manager_;
};

// For tests: a fresh scope for singletons, torn down with this object.
class ShadowingAtExitManager : public AtExitManager {
 public:
  ShadowingAtExitManager() : AtExitManager(true) {}
};

}  // namespace base

#endif  // BASE_AT_EXIT_H_
