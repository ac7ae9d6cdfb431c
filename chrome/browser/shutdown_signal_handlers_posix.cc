#include "chrome/browser/shutdown_signal_handlers_posix.h"

#include <pthread.h>
#include <unistd.h>

#include <utility>

namespace {

// Ends the process with |signo|'s default action, from the calling thread.
[[noreturn]] void EndWithSignal(int signo) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signo, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signo);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signo);
  _exit(128 + signo);  // Not reached: the default action ends the process.
}

}  // namespace

ShutdownSignalWatcher::ShutdownSignalWatcher() {
  sigemptyset(&signals_);
  for (int signo : {SIGTERM, SIGINT, SIGHUP})
    sigaddset(&signals_, signo);
  pthread_sigmask(SIG_BLOCK, &signals_, &old_mask_);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &old_pipe_action_);
  thread_ = std::thread(&ShutdownSignalWatcher::Run, this);
}

ShutdownSignalWatcher::~ShutdownSignalWatcher() {
  stopping_ = true;
  // Wakes sigwait() with a signal meant for that thread alone.
  pthread_kill(thread_.native_handle(), SIGTERM);
  thread_.join();
  // A signal that came meanwhile would act once unblocked; it came too late
  // to matter.
  const timespec no_wait = {0, 0};
  while (sigtimedwait(&signals_, nullptr, &no_wait) > 0) {
  }
  sigaction(SIGPIPE, &old_pipe_action_, nullptr);
  pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

void ShutdownSignalWatcher::SetQuitClosure(base::RepeatingClosure quit) {
  std::lock_guard<std::mutex> lock(mutex_);
  quit_ = std::move(quit);
  if (signal_ && quit_)
    quit_.Run();
}

int ShutdownSignalWatcher::signal() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return signal_;
}

void ShutdownSignalWatcher::Run() {
  while (true) {
    int signo = 0;
    if (sigwait(&signals_, &signo) != 0)
      continue;
    if (stopping_)
      return;
    std::lock_guard<std::mutex> lock(mutex_);
    // The state files are written first thing in the shutdown.
    if (signal_)
      EndWithSignal(signo);
    signal_ = signo;
    if (quit_)
      quit_.Run();
  }
}
