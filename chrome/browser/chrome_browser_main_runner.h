// Runs the browser process in the current process: the UI thread's task
// executor, the thread pool, g_browser_process and the main stages. The
// caller owns the AtExitManager, the command line (base::CommandLine) and
// the user-data directory (base::PathService, chrome::DIR_USER_DATA).
//
//   ChromeBrowserMainRunner runner;
//   int result = runner.Initialize();
//   if (result == 0) {
//     runner.main_parts()->SetMainLoopStartedCallback(...);  // optional
//     result = runner.Run();
//   }
//   runner.Shutdown();
#ifndef CHROME_BROWSER_CHROME_BROWSER_MAIN_RUNNER_H_
#define CHROME_BROWSER_CHROME_BROWSER_MAIN_RUNNER_H_

#include <memory>

class BrowserProcessImpl;
class ChromeBrowserMainParts;

namespace base {
class SingleThreadTaskExecutor;
}  // namespace base

class ChromeBrowserMainRunner {
 public:
  // |parts| defaults to a plain ChromeBrowserMainParts.
  explicit ChromeBrowserMainRunner(
      std::unique_ptr<ChromeBrowserMainParts> parts = nullptr);
  ChromeBrowserMainRunner(const ChromeBrowserMainRunner&) = delete;
  ChromeBrowserMainRunner& operator=(const ChromeBrowserMainRunner&) = delete;
  // Shuts down if Shutdown() was not called.
  ~ChromeBrowserMainRunner();

  // Makes the UI thread's executor, starts the thread pool, makes
  // g_browser_process and runs the stage before the main loop. Returns its
  // result code.
  int Initialize();
  // Runs the main loop until ChromeBrowserMainParts::QuitClosure() is run;
  // returns at once when Initialize() failed. Returns the result code.
  int Run();
  // The stage after the main loop, thread pool shutdown (waits for started
  // skip-on-shutdown tasks, drops queued ones), then g_browser_process and
  // the executor go.
  void Shutdown();

  ChromeBrowserMainParts* main_parts() { return parts_.get(); }
  BrowserProcessImpl* browser_process() { return browser_process_.get(); }

 private:
  std::unique_ptr<ChromeBrowserMainParts> parts_;
  std::unique_ptr<base::SingleThreadTaskExecutor> executor_;
  std::unique_ptr<BrowserProcessImpl> browser_process_;
  bool initialized_ = false;
  bool shut_down_ = false;
};

#endif  // CHROME_BROWSER_CHROME_BROWSER_MAIN_RUNNER_H_
