/*
 * Looks up strings of the shared ResourceBundle by id and fills in their placeholders.
 * GetStringUTF16() is where the bundle is read; the UTF-8 and formatting functions go through it,
 * and the overloads with fixed arguments pack them into a vector for the one real formatter.
 * Choosing a locale is separate: it compares names with the shipped list and leaves the bundle
 * alone.
 */
#include "ui/base/l10n/l10n_util.h"

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "ui/base/resource/resource_bundle.h"

namespace l10n_util {

namespace {

// For comparison only: "zh_CN" and "zh-CN" both become "zh-cn". Callers get the spelling of the
// shipped list instead.
std::string NormalizeLocaleName(const std::string& name) {
  std::string normalized = base::ToLowerASCII(name);
  for (char& c : normalized) {
    if (c == '_')
      c = '-';
  }
  return normalized;
}

}  // namespace

const std::vector<std::string>& GetAvailableLocales() {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const std::vector<std::string> locales = {"en-US", "zh-CN"};
  return locales;
}

std::string GetApplicationLocale(const std::string& pref_locale) {
  const std::string wanted = NormalizeLocaleName(pref_locale);
  for (const std::string& locale : GetAvailableLocales()) {
    if (NormalizeLocaleName(locale) == wanted)
      return locale;
  }
  return kDefaultLocale;
}

std::u16string GetStringUTF16(int message_id) {
  return ui::ResourceBundle::GetSharedInstance().GetLocalizedString(message_id);
}

std::string GetStringUTF8(int message_id) {
  return base::UTF16ToUTF8(GetStringUTF16(message_id));
}

std::u16string GetStringFUTF16(
    int message_id,
    const std::vector<std::u16string>& replacements) {
  const std::u16string format = GetStringUTF16(message_id);
  std::u16string result;
  result.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    // The NUL used past the end is neither "$" nor a digit, so a "$" at the end of the string is
    // copied as it is.
    const char16_t next = i + 1 < format.size() ? format[i + 1] : u'\0';
    if (format[i] == u'$' && next == u'$') {
      result.push_back(u'$');
      ++i;
    } else if (format[i] == u'$' && next >= u'1' && next <= u'9' &&
               static_cast<size_t>(next - u'1') < replacements.size()) {
      // Placeholders count from 1 and the vector from 0, so "$2" takes replacements[1]. Just one
      // digit is read: "$10" is "$1" followed by a plain "0".
      result += replacements[next - u'1'];
      ++i;
    } else {
      result.push_back(format[i]);
    }
  }
  return result;
}

std::u16string GetStringFUTF16(int message_id, const std::u16string& a) {
  return GetStringFUTF16(message_id, std::vector<std::u16string>{a});
}

std::u16string GetStringFUTF16(int message_id,
                               const std::u16string& a,
                               const std::u16string& b) {
  return GetStringFUTF16(message_id, std::vector<std::u16string>{a, b});
}

std::u16string GetStringFUTF16(int message_id,
                               const std::u16string& a,
                               const std::u16string& b,
                               const std::u16string& c) {
  return GetStringFUTF16(message_id, std::vector<std::u16string>{a, b, c});
}

std::string GetStringFUTF8(int message_id, const std::u16string& a) {
  return base::UTF16ToUTF8(GetStringFUTF16(message_id, a));
}

}  // namespace l10n_util
