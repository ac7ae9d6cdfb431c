// Localized strings of the interface language, by resource id.
#ifndef UI_BASE_L10N_L10N_UTIL_H_
#define UI_BASE_L10N_L10N_UTIL_H_

#include <string>
#include <vector>

namespace l10n_util {

// The locale used when no shipped locale is asked for.
inline constexpr char kDefaultLocale[] = "en-US";

// The locales shipped with the browser, sorted.
const std::vector<std::string>& GetAvailableLocales();

// The shipped locale that |pref_locale| names (ignoring ASCII case, with "_"
// taken for "-"), else kDefaultLocale. The result is always one of
// GetAvailableLocales(), never text taken from |pref_locale|.
std::string GetApplicationLocale(const std::string& pref_locale);

// The string |message_id| of the shared ui::ResourceBundle.
std::u16string GetStringUTF16(int message_id);
std::string GetStringUTF8(int message_id);

// The string |message_id| with "$1", "$2", ... replaced by the replacements
// in one pass (a replacement's own "$n" stays as it is) and "$$" by "$". A
// placeholder without a replacement stays as it is.
std::u16string GetStringFUTF16(int message_id,
                               const std::vector<std::u16string>& replacements);
std::u16string GetStringFUTF16(int message_id, const std::u16string& a);
std::u16string GetStringFUTF16(int message_id,
                               const std::u16string& a,
                               const std::u16string& b);
std::u16string GetStringFUTF16(int message_id,
                               const std::u16string& a,
                               const std::u16string& b,
                               const std::u16string& c);
std::string GetStringFUTF8(int message_id, const std::u16string& a);

}  // namespace l10n_util

#endif  // UI_BASE_L10N_L10N_UTIL_H_
