// The browser process's main stages: before, during and after the main
// message loop.
#ifndef CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
#define CHROME_BROWSER_CHROME_BROWSER_MAIN_H_

#include <memory>

#include "base/functional/callback.h"
#include "chrome/browser/ui/startup/startup_browser_creator.h"

class Profile;

namespace base {
class RunLoop;
}  // namespace base

class ChromeBrowserMainParts {
 public:
  ChromeBrowserMainParts();
  ChromeBrowserMainParts(const ChromeBrowserMainParts&) = delete;
  ChromeBrowserMainParts& operator=(const ChromeBrowserMainParts&) = delete;
  virtual ~ChromeBrowserMainParts();

  // Needs g_browser_process. Returns the result code of the stage; on
  // failure the main loop must not run.
  int PreMainMessageLoopRun();
  // Runs the UI thread's loop until QuitClosure() is run. Does nothing when
  // PreMainMessageLoopRun() failed.
  void MainMessageLoopRun();
  void PostMainMessageLoopRun();

  // Runs as the first task of the main loop (the shell's entry point).
  void SetMainLoopStartedCallback(base::OnceClosure callback);
  // Ends MainMessageLoopRun(); valid after PreMainMessageLoopRun().
  base::RepeatingClosure QuitClosure();

  int result_code() const { return result_code_; }
  // The start-up profile and its pages, once PreMainMessageLoopRun() made
  // them.
  Profile* profile() const { return profile_; }
  const StartupPages& startup_pages() const { return startup_pages_; }

 protected:
  // Right before the start-up profile is made.
  virtual void PreProfileInit();
  // Right after.
  virtual void PostProfileInit(Profile* profile);

 private:
  int PreMainMessageLoopRunImpl();

  int result_code_ = 0;
  Profile* profile_ = nullptr;
  StartupPages startup_pages_;
  std::unique_ptr<base::RunLoop> run_loop_;
  base::OnceClosure main_loop_started_callback_;
};

#endif  // CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
