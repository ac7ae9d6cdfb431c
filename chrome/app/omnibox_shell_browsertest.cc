// The history and address-bar commands of the shell, driven as a user would.
#include <string>

#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"

namespace {

using OmniboxShellTest = LauncherTest;

TEST_F(OmniboxShellTest, VisitsSurviveARestartUntilCleared) {
  RunResult run = Run({UserDataDirSwitch(), "--",
                       "visit https://a.test/page A page title 3",
                       "visit https://a.test/page"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("Visited https://a.test/page 3 times (typed): 3 "
                         "visits, 3 typed, title \"A page title\"\n"))
      << run.out;

  run = Run({UserDataDirSwitch(), "--", "visit https://a.test/page 2",
             "clear-history", "visit https://a.test/page"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("Visited https://a.test/page 2 times (typed): 6 "
                         "visits, 6 typed, title \"A page title\"\n"))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("Cleared the history of Default\n"))
      << run.out;
  EXPECT_NE(std::string::npos,
            run.out.find("Visited https://a.test/page 1 time (typed): 1 "
                         "visits, 1 typed, title \"\"\n"))
      << run.out;
}

TEST_F(OmniboxShellTest, VisitRefusesWhatItCannotRecord) {
  const struct {
    const char* command;
    const char* error;
  } kCases[] = {
      {"visit javascript:alert(1)",
       "vexo: visit: \"javascript:alert(1)\" is no http, https, ftp or file "
       "address\n"},
      {"visit https://a.test/ 0",
       "vexo: visit: the number of visits must be 1 to 100\n"},
      {"visit https://a.test/ 101",
       "vexo: visit: the number of visits must be 1 to 100\n"},
  };
  for (const auto& c : kCases)
    ExpectCommandFails(c.command, c.error);
}

}  // namespace
