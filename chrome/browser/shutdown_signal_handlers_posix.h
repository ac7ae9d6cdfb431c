// Orderly shutdown on the usual termination signals.
#ifndef CHROME_BROWSER_SHUTDOWN_SIGNAL_HANDLERS_POSIX_H_
#define CHROME_BROWSER_SHUTDOWN_SIGNAL_HANDLERS_POSIX_H_

#include <signal.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "base/functional/callback.h"

// While it lives, SIGTERM, SIGINT and SIGHUP are blocked in the thread that
// made it and in every thread started after, and a thread of its own waits
// for them: the first one runs the quit closure and is kept for signal(); a
// second one ends the process at once, as if it were not handled, so a
// shutdown that cannot go on (output nobody reads, a vendor host that never
// answers) can still be cut short. SIGPIPE is ignored, so writing to a closed
// pipe fails with EPIPE rather than killing the process. Make it before any
// other thread starts.
class ShutdownSignalWatcher {
 public:
  ShutdownSignalWatcher();
  ShutdownSignalWatcher(const ShutdownSignalWatcher&) = delete;
  ShutdownSignalWatcher& operator=(const ShutdownSignalWatcher&) = delete;
  // Restores the signal mask and SIGPIPE's disposition.
  ~ShutdownSignalWatcher();

  // |quit| runs on the watcher's thread, at once if a signal came already.
  void SetQuitClosure(base::RepeatingClosure quit);

  // The first signal received; 0 if none.
  int signal() const;

 private:
  void Run();

  sigset_t signals_;
  sigset_t old_mask_;
  struct sigaction old_pipe_action_;
  mutable std::mutex mutex_;
  base::RepeatingClosure quit_;
  int signal_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

#endif  // CHROME_BROWSER_SHUTDOWN_SIGNAL_HANDLERS_POSIX_H_
