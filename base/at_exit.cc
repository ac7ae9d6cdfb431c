/*
 * Keeps a stack of managers linked through next_manager_, with g_top_manager as its head; the
 * static methods act on whichever manager is on top. Construction pushes a manager, destruction
 * runs its callbacks and pops it.
 */
#include "base/at_exit.h"

#include "base/logging.h"

namespace base {
namespace {
AtExitManager* g_top_manager = nullptr;
}  // namespace

AtExitManager::AtExitManager() : next_manager_(g_top_manager) {
  // Only one non-shadowing manager may exist at a time.
  CHECK(!g_top_manager) << "an AtExitManager already exists";
  g_top_manager = this;
}

AtExitManager::AtExitManager(bool shadow) : next_manager_(g_top_manager) {
  CHECK(shadow || !g_top_manager);
  g_top_manager = this;
}

AtExitManager::~AtExitManager() {
  CHECK(g_top_manager == this) << "AtExitManagers destroyed out of order";
  // Must come before the pop, because the call finds its manager through g_top_manager.
  ProcessCallbacksNow();
  g_top_manager = next_manager_;
}

void AtExitManager::RegisterCallback(AtExitCallbackType func, void* param) {
  CHECK(g_top_manager) << "no AtExitManager in scope";
  std::lock_guard<std::mutex> hold(g_top_manager->lock_);
  g_top_manager->callbacks_.emplace_back(func, param);
}

void AtExitManager::ProcessCallbacksNow() {
  CHECK(g_top_manager) << "no AtExitManager in scope";
  std::vector<std::pair<AtExitCallbackType, void*>> callbacks;
  {
    std::lock_guard<std::mutex> hold(g_top_manager->lock_);
    // With the list swapped out, callbacks run without lock_ held, so one may call
    // RegisterCallback() without deadlocking.
    callbacks.swap(g_top_manager->callbacks_);
  }
  for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
    it->first(it->second);
}

}  // namespace base
