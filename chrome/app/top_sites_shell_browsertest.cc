// The top-sites, favicon and theme commands of the shell, driven as a user
// would.
#include <string>

#include "chrome/app/test/launcher_test.h"
#include "gtest/gtest.h"

namespace {

using TopSitesShellTest = LauncherTest;

// The rows "top-sites" prints for a profile with no visits, copied with their exact spacing. They
// follow tile order, not resource order: Taobao (16254) comes before JD (16253). The rows are
// matched as one string, so a changed title, address or id in any tile breaks the comparison.
constexpr char kFiveTiles[] =
    "  1. \"百度一下\" https://www.baidu.com/?tn=vexo_pg icon "
    "IDR_BAIDU_ICON_16 (16251)\n"
    "  2. \"hao123\" https://www.vexo-browser.example/go/hao123 icon "
    "IDR_HAO123_ICON_16 (16252)\n"
    "  3. \"爱淘宝\" "
    "https://ai.taobao.com/?pid=mm_0000000000_0000000000_0000000000 icon "
    "IDR_TAOBAO_ICON_16 (16254)\n"
    "  4. \"京东\" https://www.vexo-browser.example/go/jd icon IDR_JD_ICON_16 "
    "(16253)\n"
    "  5. \"1688\" https://www.vexo-browser.example/go/1688 icon "
    "IDR_1688_ICON_16 (16255)\n";

// Both runs use one user-data directory, so the second starts from what the first stored. In the
// first, blocking the JD tile moves 1688 from row 5 to row 4, and the visited page A takes the
// free row 5. The visit to the Baidu tile's own address does not put a second Baidu row ahead of
// A.
TEST_F(TopSitesShellTest, TilesLeadVisitsAndTheBlockListLasts) {
  RunResult run =
      Run({UserDataDirSwitch(), "--", "top-sites", "visit https://a.test/ A 5",
           "visit https://www.baidu.com/?tn=vexo_pg",
           "block-site https://www.vexo-browser.example/go/jd", "top-sites"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The heading is joined to the rows, so the count and the first tile must follow each other
  // directly.
  EXPECT_NE(
      std::string::npos,
      run.out.find(std::string("Top sites of Default (5):\n") + kFiveTiles))
      << run.out;
  EXPECT_NE(std::string::npos,
            run.out.find("Blocked https://www.vexo-browser.example/go/jd\n"))
      << run.out;
  // Only the second listing can match, since 1688 stands in row 5 of the first one.
  EXPECT_NE(
      std::string::npos,
      run.out.find("  4. \"1688\" https://www.vexo-browser.example/go/1688"
                   " icon IDR_1688_ICON_16 (16255)\n"
                   "  5. \"A\" https://a.test/\n"))
      << run.out;

  // The block list and the list survive a restart; clearing the history
  // leaves the five tiles.
  run = Run({UserDataDirSwitch(), "--", "top-sites",
             "unblock-site https://www.vexo-browser.example/go/jd",
             "clear-history", "top-sites"});
  ASSERT_EQ(0, run.exit_code) << run.err;
  // This row comes from the listing made before the unblocking. In the last listing, row 5 is 1688
  // again.
  EXPECT_NE(std::string::npos, run.out.find("  5. \"A\" https://a.test/\n"))
      << run.out;
  EXPECT_NE(std::string::npos,
            run.out.find("Unblocked https://www.vexo-browser.example/go/jd\n"))
      << run.out;
  // Starting at the "Cleared" line ties the match to the listing after it, where JD is back in row
  // 4 and A is gone.
  EXPECT_NE(std::string::npos,
            run.out.find("Cleared the history of Default\nTop sites of Default "
                         "(5):\n" +
                         std::string(kFiveTiles)))
      << run.out;
}

TEST_F(TopSitesShellTest, FaviconAndThemeTellWhatAnswers) {
  // The expected texts that end in a comma and a space are prefixes; what follows on the line is
  // not compared. The scale multiplies the pixels: 16@2x gives 32x32. A tile's icon answers for
  // its exact address only, so adding "#top" gives "nothing", as does the scale 9x. "theme" takes
  // "@2x" after the name but prints the name without it.
  const struct {
    const char* command;
    const char* output;
  } kCases[] = {
      {"favicon https://www.baidu.com/?tn=vexo_pg",
       "chrome://favicon/https://www.baidu.com/?tn=vexo_pg: tile icon "
       "IDR_BAIDU_ICON_16 (16251), image/png 16x16, "},
      {"favicon size/16@2x/https://www.vexo-browser.example/go/jd",
       "chrome://favicon/size/16@2x/https://www.vexo-browser.example/go/jd: "
       "tile icon IDR_JD_ICON_16 (16253), image/png 32x32, "},
      {"favicon https://www.baidu.com/?tn=vexo_pg#top",
       "chrome://favicon/https://www.baidu.com/?tn=vexo_pg#top: nothing\n"},
      {"favicon size/16@9x/https://www.baidu.com/?tn=vexo_pg",
       "chrome://favicon/size/16@9x/https://www.baidu.com/?tn=vexo_pg: "
       "nothing\n"},
      {"theme IDR_BAIDU_LOGO",
       "IDR_BAIDU_LOGO: resource 16250, image/png 96x32, "},
      {"theme IDR_1688_ICON_16@2x",
       "IDR_1688_ICON_16: resource 16255, image/png 32x32, "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    const RunResult run = Run({UserDataDirSwitch(), "--", c.command});
    // A favicon address that yields "nothing" is still an answer and exits with 0, while an
    // unknown theme image exits with 1.
    EXPECT_EQ(0, run.exit_code) << run.err;
    EXPECT_NE(std::string::npos, run.out.find(c.output)) << run.out;
  }
}

TEST_F(TopSitesShellTest, RefusesWhatItCannotDo) {
  const struct {
    const char* command;
    const char* error;
  } kCases[] = {
      {"block-site not-an-address",
       "vexo: block-site: \"not-an-address\" is no valid address\n"},
      {"unblock-site x", "vexo: unblock-site: \"x\" is no valid address\n"},
      {"theme IDR_NO_SUCH_IMAGE",
       "vexo: theme: nothing is served for \"IDR_NO_SUCH_IMAGE\"\n"},
      {"theme IDR_BAIDU_LOGO?x",
       "vexo: theme: nothing is served for \"IDR_BAIDU_LOGO?x\"\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    const RunResult run = Run({UserDataDirSwitch(), "--", c.command});
    // A non-fatal check, so that a wrong exit code does not hide the comparison of the message.
    EXPECT_EQ(1, run.exit_code);
    EXPECT_NE(std::string::npos, run.err.find(c.error)) << run.err;
  }
}

TEST_F(TopSitesShellTest, AddressesAreShownWithoutControlCharacters) {
  // The commands go through the input here, one to a line. In the literal, the hex escape ends at
  // "[", which is no hex digit, so the address holds one ESC character followed by "[2J".
  const RunResult run = Run({UserDataDirSwitch()},
                            "block-site data:x\x1b[2J\n"
                            "unblock-site data:x\x1b[2J\n");
  ASSERT_EQ(0, run.exit_code) << run.err;
  // The doubled backslash expects four visible characters, \x1B, in place of the ESC.
  EXPECT_NE(std::string::npos, run.out.find("Blocked data:x\\x1B[2J\n"))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("Unblocked data:x\\x1B[2J\n"))
      << run.out;
  // Searches the whole output, so a raw ESC printed anywhere else fails the test too.
  EXPECT_EQ(std::string::npos, run.out.find('\x1b')) << run.out;
}

}  // namespace
