// The text format of the locale string files shipped beside the build
// (chrome/app/resources/locales/<locale>.txt, copied to <build>/locales/):
//
//   # A comment line; empty lines are ignored too.
//   301 Settings
//   1992 Feedback
//
// One string per line: its numeric id (decimal, no sign or leading zero),
// one space, then the UTF-8 text to the end of the line. In the text, "\n"
// stands for a line break, "\t" for a tab and "\\" for a backslash; no other
// backslash is allowed. "$1" to "$9" are placeholders for
// l10n_util::GetStringFUTF16 and "$$" a dollar sign. Lines are sorted by id,
// each id once, and every locale holds the same ids (the build checks all
// three with tools/locale_check.cc).
#ifndef UI_BASE_RESOURCE_LOCALE_STRINGS_H_
#define UI_BASE_RESOURCE_LOCALE_STRINGS_H_

#include <map>
#include <string>
#include <string_view>

namespace ui {

using LocaleStrings = std::map<int, std::string>;

// Parses |text| into |strings|. On a fault returns false and sets |error| to
// "line N: what" (|strings| then holds the lines before it).
bool ParseLocaleStrings(std::string_view text,
                        LocaleStrings* strings,
                        std::string* error);

}  // namespace ui

#endif  // UI_BASE_RESOURCE_LOCALE_STRINGS_H_
