#include "chrome/browser/shutdown_signal_handlers_posix.h"

#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <optional>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "gtest/gtest.h"

namespace {

// Waits (against a hang only) until the watcher saw a signal.
int WaitForSignal(const ShutdownSignalWatcher& watcher) {
  for (int i = 0; i < 5000 && !watcher.signal(); ++i)
    usleep(1000);
  return watcher.signal();
}

TEST(ShutdownSignalWatcherTest, FirstSignalQuitsOnce) {
  for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signo);
    std::atomic<int> quits{0};
    {
      ShutdownSignalWatcher watcher;
      watcher.SetQuitClosure(base::BindRepeating(
          [](std::atomic<int>* count) { ++*count; }, &quits));
      EXPECT_EQ(watcher.signal(), 0);
      ASSERT_EQ(kill(getpid(), signo), 0);
      EXPECT_EQ(WaitForSignal(watcher), signo);
    }
    EXPECT_EQ(quits, 1);
  }
}

// The first signal only asks for the shutdown; the second one, of any of
// the three, ends the process as its default action does.
TEST(ShutdownSignalWatcherTest, SecondSignalEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    int first;
    int second;
  } kCases[] = {{SIGTERM, SIGTERM},
                {SIGTERM, SIGINT},
                {SIGINT, SIGHUP},
                {SIGHUP, SIGINT}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    EXPECT_EXIT(
        {
          ShutdownSignalWatcher watcher;
          watcher.SetQuitClosure(base::DoNothing());
          kill(getpid(), c.first);
          WaitForSignal(watcher);
          kill(getpid(), c.second);
          sleep(10);
          _exit(0);
        },
        testing::KilledBySignal(c.second), "");
  }
}

TEST(ShutdownSignalWatcherTest, SignalBeforeTheQuitClosureQuitsAtOnce) {
  ShutdownSignalWatcher watcher;
  ASSERT_EQ(kill(getpid(), SIGTERM), 0);
  ASSERT_EQ(WaitForSignal(watcher), SIGTERM);
  int quits = 0;
  watcher.SetQuitClosure(
      base::BindRepeating([](int* count) { ++*count; }, &quits));
  EXPECT_EQ(quits, 1);
}

TEST(ShutdownSignalWatcherTest, WritesToAClosedPipeFailInsteadOfKilling) {
  // Another test of the process may have left SIGPIPE ignored already.
  struct sigaction before;
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &before), 0);
  std::optional<ShutdownSignalWatcher> watcher(std::in_place);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  EXPECT_EQ(write(fds[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  close(fds[1]);
  watcher.reset();
  // The previous disposition is back.
  struct sigaction action;
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &action), 0);
  EXPECT_EQ(action.sa_handler, before.sa_handler);
}

}  // namespace
