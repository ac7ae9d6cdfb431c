// The history and address-bar commands of the shell, driven as a user would.
#include <string>
#include <vector>

#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"

namespace {

using OmniboxShellTest = LauncherTest;

// Each Run() is a process of its own on the same directory, so the totals that the second run
// prints can only include the first run's visits if they were kept on disk.
TEST_F(OmniboxShellTest, VisitsSurviveARestartUntilCleared) {
  RunResult run = Run({UserDataDirSwitch(), "--",
                       "visit https://a.test/page A page title 3",
                       "visit https://a.test/page"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The first command gave a title and the count 3, so the totals stand at 3 here. The second
  // command gives neither, which counts as one visit and brings them to 4.
  EXPECT_NE(std::string::npos,
            run.out.find("Visited https://a.test/page 3 times (typed): 3 "
                         "visits, 3 typed, title \"A page title\"\n"))
      << run.out;

  run = Run({UserDataDirSwitch(), "--", "visit https://a.test/page 2",
             "clear-history", "visit https://a.test/page"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The 4 visits of the first run and these 2 make 6. The title is still the one from the first
  // run, since a visit without a title does not erase it.
  EXPECT_NE(std::string::npos,
            run.out.find("Visited https://a.test/page 2 times (typed): 6 "
                         "visits, 6 typed, title \"A page title\"\n"))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("Cleared the history of Default\n"))
      << run.out;
  // After clearing, the same address starts from nothing: one visit, and an empty title in place
  // of the old one.
  EXPECT_NE(std::string::npos,
            run.out.find("Visited https://a.test/page 1 time (typed): 1 "
                         "visits, 1 typed, title \"\"\n"))
      << run.out;
}

TEST_F(OmniboxShellTest, VisitRefusesWhatItCannotRecord) {
  // The counts 0 and 101 lie just outside the accepted range of 1 to 100, so a shift of either
  // limit by one shows up here.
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

// Counts the occurrences of |needle| in |text|.
size_t Count(const std::string& text, const std::string& needle) {
  size_t count = 0;
  // The search resumes behind the match just found, so overlapping matches count once: "aa" occurs
  // once in "aaa". The needle must not be empty, or the search would find the same position for
  // ever.
  for (size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

TEST_F(OmniboxShellTest, TypeShowsTheSuggestionFirstAndTheTextAsGiven) {
  const RunResult run = Run({UserDataDirSwitch(), "--", "type bai",
                             "type \u5ea6", "type  bai", "type"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // Each pair is an offset and the style that holds from there on. "bai" starts at offset 12 of
  // the address, where style 1 becomes 3, and ends before offset 15, where 1 returns. A match thus
  // adds 2 to the style around it.
  EXPECT_NE(std::string::npos,
            run.out.find("* 1. history-url (1), relevance 10000, swapped\n"
                         "     contents \"https://www.baidu.com/?tn=vexo_pg\" "
                         "(0,1) (12,3) (15,1)\n"
                         "     description \"\u767e\u5ea6\u4e00\u4e0b\" "
                         "(0,0)\n"))
      << run.out;
  // This time the title matches. The typed character is the second of four, so its style runs from
  // offset 1 to 2. Offsets count characters here, as in UTF-8 bytes it would start at 3.
  EXPECT_NE(std::string::npos,
            run.out.find("* 1. history-title (2), relevance 10000, swapped\n"
                         "     contents \"https://www.baidu.com/?tn=vexo_pg\" "
                         "(0,1)\n"
                         "     description \"\u767e\u5ea6\u4e00\u4e0b\" "
                         "(0,0) (1,2) (2,0)\n"))
      << run.out;
  // The leading blank is kept, so the vendor suggestion is not made.
  const size_t spaced = run.out.find("Result for \" bai\": ");
  ASSERT_NE(std::string::npos, spaced) << run.out;
  // The bare "type" ran last, so its result ends the section that belongs to " bai". The search
  // below has to stay within that section, because the two earlier results do contain relevance
  // 10000.
  const size_t empty = run.out.find("Result for \"\": 0 matches, no default\n");
  ASSERT_NE(std::string::npos, empty) << run.out;
  EXPECT_EQ(std::string::npos,
            run.out.substr(spaced, empty - spaced).find("relevance 10000"));
}

TEST_F(OmniboxShellTest, TheResultMayHoldOneMatchOverTheCullLimit) {
  std::vector<std::string> args = {UserDataDirSwitch(), "--"};
  // Eight different addresses, wd=0 to wd=7, all match "baidu". With the suggestion on top they
  // make the nine matches expected below.
  for (int i = 0; i < 8; ++i)
    args.push_back("visit https://www.baidu.com/s?wd=" + std::to_string(i));
  args.push_back("type baidu");
  RunResult run = Run(args);
  ASSERT_EQ(0, run.exit_code) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("Result for \"baidu\": 9 matches, * the default\n"
                         "* 1. history-url (1), relevance 10000"))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("\n  9. ")) << run.out;

  // With the home page in the history it is shown once, first.
  run = Run({UserDataDirSwitch(), "--",
             "visit https://www.baidu.com/?tn=vexo_pg Home 3", "type baidu"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The output of the visit command comes before the result and is cut off, so that only the
  // matches are counted.
  const std::string result = run.out.substr(run.out.find("Result for"));
  EXPECT_EQ(1u, Count(result, "opens https://www.baidu.com/?tn=vexo_pg\n"))
      << result;
  EXPECT_NE(std::string::npos,
            result.find("* 1. history-url (1), relevance 10000"))
      << result;
}

}  // namespace
