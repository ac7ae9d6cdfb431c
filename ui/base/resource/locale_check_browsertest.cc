// The build step that checks and ships the locale string files.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "gtest/gtest.h"

namespace {

// Runs the locale checker as a separate process on files written to a temporary directory, and
// judges it by its exit code, its messages and what it leaves in the output directory.
class LocaleCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    ASSERT_TRUE(base::CreateDirectory(out_dir()));
  }

  base::FilePath out_dir() const { return temp_dir_.GetPath().Append("out"); }

  base::FilePath Write(const std::string& name, const std::string& text) {
    const base::FilePath path = temp_dir_.GetPath().Append(name);
    // ASSERT_TRUE would not compile here, since it needs a function that returns void.
    EXPECT_TRUE(base::WriteFile(path, text));
    return path;
  }

  // Runs the checker on |files|; its exit code, its messages in |errors|.
  int Check(const std::string& files, std::string* errors) {
    const base::FilePath log = temp_dir_.GetPath().Append("errors");
    // The shell splits this at spaces, which lets files hold several paths; each single path must
    // therefore be free of spaces.
    const std::string command = std::string(VEXO_BINARY_DIR) +
                                "/vexo_locale_check " + out_dir().value() +
                                " " + files + " 2>" + log.value();
    const int status = std::system(command.c_str());
    base::ReadFileToString(log, errors);
    // system returns a wait status, from which the exit code has to be extracted. A run that did
    // not exit normally gives -1, which matches neither the 0 nor the 1 that the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  base::ScopedTempDir temp_dir_;
};

TEST_F(LocaleCheckTest, CopiesFilesThatAgree) {
  // Only this file has a comment line; the two still agree, because their ids do.
  const base::FilePath en = Write("en-US.txt", "# c\n1 one\n2 two\n");
  const base::FilePath zh = Write("zh-CN.txt", "1 yi\n2 er\n");
  std::string errors;
  EXPECT_EQ(0, Check(en.value() + " " + zh.value(), &errors)) << errors;
  std::string copied;
  ASSERT_TRUE(base::ReadFileToString(out_dir().Append("zh-CN.txt"), &copied));
  EXPECT_EQ("1 yi\n2 er\n", copied);
}

TEST_F(LocaleCheckTest, RejectsFilesThatDisagreeOrDoNotParse) {
  // The third case both lacks id 2 and adds id 3, and expects the missing id to be reported. The
  // last one fails at its second line, where 1 follows 2.
  struct Case {
    const char* zh;
    const char* error;
  } cases[] = {
      {"1 yi\n", "zh-CN.txt: lacks ids of "},
      {"1 yi\n2 er\n3 san\n", "zh-CN.txt: has ids not in "},
      {"1 yi\n3 san\n", "lacks ids of"},
      {"2 er\n1 yi\n", "zh-CN.txt: line 2: id 1 out of order"},
  };
  const base::FilePath en = Write("en-US.txt", "1 one\n2 two\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zh);
    // Only this file changes between rounds. en-US.txt stays well formed, so its absence from the
    // output shows that one bad file holds back the good one too.
    const base::FilePath zh = Write("zh-CN.txt", c.zh);
    std::string errors;
    EXPECT_EQ(1, Check(en.value() + " " + zh.value(), &errors));
    EXPECT_NE(std::string::npos, errors.find(c.error)) << errors;
    // Nothing is shipped from a failed check.
    EXPECT_FALSE(base::PathExists(out_dir().Append("en-US.txt")));
  }
}

}  // namespace
