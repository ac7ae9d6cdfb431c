/*
 * Implements the output and text helpers that the shell's commands share. Print() records the
 * first write error and ReportOutputError() later tells of it once, both relying on the stream's
 * own error flag. Trim() and SplitWords() return views, so the text passed in must outlive their
 * results.
 */
#include "chrome/browser/ui/shell/shell_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/strings/stringprintf.h"

namespace shell {

namespace {
constexpr char kBlanks[] = " \t\r\n";
// The errno of the first failed write to standard output.
int g_output_errno = 0;
}  // namespace

void Print(const std::string& text) {
  // Output is buffered, so a full disk or closed pipe may show up only at the flush. Later
  // failures do not replace the first errno.
  if ((std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) == EOF) &&
      !g_output_errno) {
    g_output_errno = errno;
  }
}

bool ReportOutputError() {
  if (!std::ferror(stdout))
    return false;
  // The message appears once per process, but the result stays true as long as the stream's error
  // flag is set.
  static bool reported = false;
  if (!reported) {
    reported = true;
    std::string text = "cannot write the output";
    if (g_output_errno)
      text += std::string(": ") + std::strerror(g_output_errno);
    PrintError(text);
  }
  return true;
}

void PrintError(const std::string& text) {
  std::fprintf(stderr, "vexo: %s\n", text.c_str());
  std::fflush(stderr);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A C1 control character (U+0080 to U+009F) in UTF-8.
    if (c == '\xc2' && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // Both bytes are consumed at once, so C2 9B becomes "\xC2\x9B". A lone C2 at the end has no
      // second byte and passes unchanged.
      quoted += base::StringPrintf("\\xC2\\x%02X",
                                   static_cast<unsigned char>(text[++i]));
      continue;
    }
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          quoted +=
              base::StringPrintf("\\x%02X", static_cast<unsigned char>(c));
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

std::string Escaped(std::string_view text) {
  const std::string quoted = Quoted(text);
  // Quoted() adds a quote at each end, so the length is at least 2 and the subtraction cannot
  // wrap.
  return quoted.substr(1, quoted.size() - 2);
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
    // For the last word end is npos, and substr() cuts the huge length down to what is left.
    words.push_back(text.substr(begin, end - begin));
    if (end == std::string_view::npos)
      break;
    begin = end;
  }
  return words;
}

}  // namespace shell
