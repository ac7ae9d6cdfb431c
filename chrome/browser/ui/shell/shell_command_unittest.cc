#include "chrome/browser/ui/shell/shell_command.h"

#include <string>

#include "gtest/gtest.h"

namespace {

TEST(ShellQuotedTest, EscapesWhatCouldForgeOutput) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    const char* quoted;
  } kCases[] = {
      {"Default", R"("Default")"},
      {"", R"("")"},
      {"a b", R"("a b")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"line\nforged", R"("line\nforged")"},
      {"\t\r", R"("\t\r")"},
      {"\x1b[2J", R"("\x1B[2J")"},
      {"\x01\x1f\x7f"s + '\0', R"("\x01\x1F\x7F\x00")"},
      // C1 controls in UTF-8, such as the one-byte CSI U+009B.
      {"\xc2\x9b[2J \xc2\x80", R"("\xC2\x9B[2J \xC2\x80")"},
      // Other bytes, UTF-8 among them, pass as they are.
      {"caf\xc3\xa9 \xc2\xa0 \xff \xc2", "\"caf\xc3\xa9 \xc2\xa0 \xff \xc2\""},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(shell::Quoted(c.text), c.quoted) << c.text;
}

}  // namespace
