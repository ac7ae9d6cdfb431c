// The search-engine and new-tab commands of the shell, driven as a user would.
#include <optional>
#include <string>

#include "base/test/scoped_environment_variable_override.h"
#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"

namespace {

// Runs the shell under a chosen locale. SetLocale() changes LC_ALL in the test's own environment,
// and Start() copies that environment for the launcher, so it has to be called before the Run() it
// is meant for.
class SearchShellTest : public LauncherTest {
 protected:
  // The locale every run of the test starts the browser in.
  void SetLocale(const std::string& locale) {
    // The earlier override ends before the next one begins, so the value the new one puts back
    // later is the one from outside the test, not the previous case's locale.
    lc_all_.reset();
    lc_all_.emplace("LC_ALL", locale);
  }

  void ExpectOutput(const RunResult& run, const std::string& text) {
    // Both streams are printed on failure, because a command that was refused explains itself on
    // standard error.
    EXPECT_NE(std::string::npos, run.out.find(text)) << run.out << run.err;
  }

 private:
  // Kept in the fixture so that the locale lasts over all the runs of a test and is put back when
  // the fixture is destroyed.
  std::optional<base::ScopedEnvironmentVariableOverride> lc_all_;
};

TEST_F(SearchShellTest, FreshProfileOpensTheNewTabPageOfItsCountry) {
  const struct {
    const char* locale;
    const char* new_tab;
    const char* default_engine;
  } kCases[] = {
      {"zh_CN.UTF-8", "chrome://new-tab-page/?page=baidu\n",
       "百度 (id 21, type 5"},
      {"ja_JP.UTF-8", "chrome://new-tab-page/\n", "Google (id 1, type 14"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    SetLocale(c.locale);
    // Each case gets a directory named after its locale. On a shared one, the second case would no
    // longer start from a fresh profile.
    const std::string fresh_user_data_dir =
        "--user-data-dir=" + temp_dir_.GetPath().Append(c.locale).value();
    const RunResult run =
        Run({fresh_user_data_dir, "--", "new-tab", "default-engine"});
    ASSERT_EQ(0, run.exit_code) << run.err;
    // The line break in front ties the address to the start of a line, and the one at its end
    // rules out a longer address.
    ExpectOutput(run, std::string("\n") + c.new_tab);
    ExpectOutput(run,
                 std::string("Default search engine: ") + c.default_engine);
  }
}

TEST_F(SearchShellTest, ChosenEngineDecidesSearchesAndNewTabs) {
  SetLocale("C");
  // The commands run in the order given, and later ones depend on earlier ones: "new-tab" has to
  // see engine 88 as the default, and the last search has to see the engine added just before it.
  // The country is set by hand because the locale "C" names none.
  RunResult run =
      Run({UserDataDirSwitch(), "--", "country MO", "engines",
           "search x&tn=y 百度", "set-default-engine 88", "new-tab",
           "add-engine bd My Baidu https://m.baidu.com/s?word={searchTerms}",
           "set-default-engine BD", "search a b#c"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  ExpectOutput(run,
               "Country: MO\nDefault search engine: 百度 (id 21, type 5, "
               "keyword baidu.com): https://www.baidu.com/s?wd="
               "{searchTerms}&ie=utf-8&tn=vexo_pg, the prepopulated "
               "default\n");
  ExpectOutput(run,
               "Prepopulated engines of the current country MO (* the "
               "default):\n* 百度 (id 21");
  // The "&" and "=" of the typed text arrive as %26 and %3D, so "&tn=y" stays part of the search
  // and cannot become a parameter of its own. The blank turns into "+", and the Chinese characters
  // into their UTF-8 bytes.
  ExpectOutput(run,
               "\nhttps://www.baidu.com/s?wd=x%26tn%3Dy+%E7%99%BE%E5%BA%A6"
               "&ie=utf-8&tn=vexo_pg\n");
  ExpectOutput(run,
               "Default search engine: 360 (id 88, type 48, keyword "
               "so.com)");
  ExpectOutput(run, "\nchrome://new-tab-page-third-party/\n");
  // The first word is the keyword and the last the address; what lies between is the name, which
  // may therefore hold blanks. "BD" then selects the keyword "bd", so case does not matter.
  ExpectOutput(run,
               "Added search engine My Baidu (id 0, type 5, keyword bd): "
               "https://m.baidu.com/s?word={searchTerms}\n");
  // Left as it is, the "#" would begin the fragment, and "c" would be missing from the search.
  ExpectOutput(run, "\nhttps://m.baidu.com/s?word=a+b%23c\n");

  // The choice outlives the run; the country stays the one set.
  run = Run(
      {UserDataDirSwitch(), "--", "default-engine", "new-tab", "engines HK"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The added engine has the id 0 but type 5, like the built-in 百度, and gets the same new-tab
  // page.
  ExpectOutput(run,
               "Default search engine: My Baidu (id 0, type 5, keyword "
               "bd): https://m.baidu.com/s?word={searchTerms}, chosen by "
               "the user\nchrome://new-tab-page/?page=baidu\n");
  ExpectOutput(run,
               "Prepopulated engines of HK (* the default):\n"
               "  Google (id 1, type 14");
  // The star marks the default of the listed country, not the engine in use: the user's choice is
  // still My Baidu, while 百度 carries the star.
  ExpectOutput(run, "\n* 百度 (id 21, type 5");
}

TEST_F(SearchShellTest, EngineNamesAreShownWithoutControlCharacters) {
  SetLocale("C");
  RunResult run =
      Run({UserDataDirSwitch(), "--",
           "add-engine k a\x1b[2Jb\rc https://k.example/?q={searchTerms}",
           "set-default-engine k"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  ExpectOutput(run, "Added search engine a\\x1B[2Jb\\rc (id 0");
  // The whole output is searched for either raw character, so an unescaped copy of the name in
  // some other line would fail the test too.
  EXPECT_EQ(std::string::npos, run.out.find_first_of("\x1b\r")) << run.out;

  // The name kept in the preferences is shown the same way.
  run = Run({UserDataDirSwitch(), "--", "default-engine"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  ExpectOutput(run, "Default search engine: a\\x1B[2Jb\\rc (id 0");
  EXPECT_EQ(std::string::npos, run.out.find_first_of("\x1b\r")) << run.out;
}

TEST_F(SearchShellTest, CommandsRefuseWhatTheyCannotUse) {
  const struct {
    const char* command;
    const char* error;
  } kCases[] = {
      {"engines XYZ", "vexo: engines: \"XYZ\" is no two-letter country code\n"},
      {"country 1", "vexo: country: \"1\" is no two-letter country code\n"},
      {"set-default-engine nope",
       "vexo: set-default-engine: no engine has the id or keyword \"nope\" "
       "(see engines)\n"},
      {"add-engine k Name javascript:{searchTerms}",
       "vexo: add-engine: \"javascript:{searchTerms}\" is no http or https "
       "address with {searchTerms}\n"},
      {"add-engine k Name https://fixed.example/",
       "vexo: add-engine: \"https://fixed.example/\" is no http or https "
       "address with {searchTerms}\n"},
      // The terms would never be filled in.
      {"add-engine k Name https://k.example/?q={{searchTerms}}",
       "vexo: add-engine: \"https://k.example/?q={{searchTerms}}\" is no "
       "http or https address with {searchTerms}\n"},
      {"add-engine k https://k.example/?q={searchTerms}",
       "vexo: add-engine: give a keyword, a name and a search address\n"},
      {"add-engine Google.com Mine https://k.example/?q={searchTerms}",
       "vexo: add-engine: the keyword \"Google.com\" is taken\n"},
  };
  SetLocale("en_US.UTF-8");
  // Each case is a launch of its own, but all share one directory, so the cases are not
  // independent of what an earlier one leaves there.
  for (const auto& c : kCases)
    ExpectCommandFails(c.command, c.error);
}

}  // namespace
