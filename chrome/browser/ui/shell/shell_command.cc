#include "chrome/browser/ui/shell/shell_command.h"

#include <cstdio>

namespace shell {

namespace {
constexpr char kBlanks[] = " \t\r\n";
}  // namespace

void Print(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

void PrintError(const std::string& text) {
  std::fprintf(stderr, "vexo: %s\n", text.c_str());
  std::fflush(stderr);
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string_view Trim(std::string_view text) {
  const size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos)
    return std::string_view();
  return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t begin = 0;
  while ((begin = text.find_first_not_of(kBlanks, begin)) !=
         std::string_view::npos) {
    const size_t end = text.find_first_of(kBlanks, begin);
    words.push_back(text.substr(begin, end - begin));
    if (end == std::string_view::npos)
      break;
    begin = end;
  }
  return words;
}

}  // namespace shell
