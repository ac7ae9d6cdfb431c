// Build step: checks the locale string files and copies them to the build's
// locales directory.
//   locale_check OUT_DIR FILE...
// Every file must parse (ui/base/resource/locale_strings.h) and hold the same
// ids as the first; on a fault nothing is copied and the exit code is 1.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/base/resource/locale_strings.h"

namespace {

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return !in.bad();
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The ids of |a| that |b| lacks, as a list for a message.
std::string MissingIds(const ui::LocaleStrings& a, const ui::LocaleStrings& b) {
  std::string ids;
  for (const auto& [id, text] : a) {
    if (!b.contains(id))
      ids += (ids.empty() ? "" : ", ") + std::to_string(id);
  }
  return ids;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: locale_check OUT_DIR FILE...\n");
    return 1;
  }
  const std::string out_dir = argv[1];
  std::vector<std::string> texts;
  ui::LocaleStrings first;
  bool ok = true;
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    std::string text;
    ui::LocaleStrings strings;
    std::string error;
    if (!ReadFile(path, &text)) {
      std::fprintf(stderr, "%s: cannot read\n", path.c_str());
      ok = false;
      continue;
    }
    if (!ui::ParseLocaleStrings(text, &strings, &error)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
      ok = false;
      continue;
    }
    texts.push_back(std::move(text));
    if (i == 2) {
      first = std::move(strings);
      continue;
    }
    const std::string lacking = MissingIds(first, strings);
    const std::string extra = MissingIds(strings, first);
    if (!lacking.empty())
      std::fprintf(stderr, "%s: lacks ids of %s: %s\n", path.c_str(), argv[2],
                   lacking.c_str());
    if (!extra.empty())
      std::fprintf(stderr, "%s: has ids not in %s: %s\n", path.c_str(), argv[2],
                   extra.c_str());
    ok = ok && lacking.empty() && extra.empty();
  }
  if (!ok)
    return 1;
  for (int i = 2; i < argc; ++i) {
    const std::string out_path = out_dir + "/" + BaseName(argv[i]);
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out << texts[i - 2];
    if (!out.flush()) {
      std::fprintf(stderr, "%s: cannot write\n", out_path.c_str());
      return 1;
    }
  }
  return 0;
}
