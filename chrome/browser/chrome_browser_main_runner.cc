/*
 * Brings the process up and down around the main stages. Initialize() must come first and
 * Shutdown() last, since the thread pool and browser_process_ exist only between them; the two
 * flags make Shutdown() run its steps once at most.
 */
#include "chrome/browser/chrome_browser_main_runner.h"

#include <utility>

#include "base/task/single_thread_task_executor.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "chrome/browser/browser_process_impl.h"
#include "chrome/browser/chrome_browser_main.h"

namespace {

constexpr char kThreadPoolName[] = "Browser";

}  // namespace

ChromeBrowserMainRunner::ChromeBrowserMainRunner(
    std::unique_ptr<ChromeBrowserMainParts> parts)
    : parts_(parts ? std::move(parts)
                   : std::make_unique<ChromeBrowserMainParts>()) {}

ChromeBrowserMainRunner::~ChromeBrowserMainRunner() {
  if (initialized_)
    Shutdown();
}

int ChromeBrowserMainRunner::Initialize() {
  // Set before anything can fail, so that Shutdown() also tears down a start whose stage returned
  // an error.
  initialized_ = true;
  executor_ = std::make_unique<base::SingleThreadTaskExecutor>();
  base::ThreadPoolInstance::CreateAndStartWithDefaultParams(kThreadPoolName);
  browser_process_ = std::make_unique<BrowserProcessImpl>();
  return parts_->PreMainMessageLoopRun();
}

int ChromeBrowserMainRunner::Run() {
  parts_->MainMessageLoopRun();
  return parts_->result_code();
}

void ChromeBrowserMainRunner::Shutdown() {
  if (!initialized_ || shut_down_)
    return;
  shut_down_ = true;
  // Runs while the pool still takes tasks and browser_process_ is alive; the lines below take both
  // away.
  parts_->PostMainMessageLoopRun();
  if (base::ThreadPoolInstance* pool = base::ThreadPoolInstance::Get()) {
    pool->Shutdown();
    base::ThreadPoolInstance::Set(nullptr);
  }
  browser_process_.reset();
  executor_.reset();
}
