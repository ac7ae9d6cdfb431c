// The browser's resources: the localized strings of the interface language,
// read from the locale string files (see locale_strings.h for their format).
//
// Resource kinds beside the strings (images, data) belong here too: add a
// loader and an accessor of their own next to the string ones.
#ifndef UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_
#define UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_

#include <string>

#include "base/files/file_path.h"
#include "ui/base/resource/locale_strings.h"

namespace ui {

class ResourceBundle {
 public:
  ResourceBundle(const ResourceBundle&) = delete;
  ResourceBundle& operator=(const ResourceBundle&) = delete;
  ~ResourceBundle();

  // Makes the shared instance with the strings of
  // l10n_util::GetApplicationLocale(|pref_locale|); returns that locale.
  // An instance made before is replaced.
  static std::string InitSharedInstanceWithLocale(
      const std::string& pref_locale);
  static void CleanupSharedInstance();
  static bool HasSharedInstance();
  // Made with the default locale on first use when not initialised.
  static ResourceBundle& GetSharedInstance();

  // Loads the strings of l10n_util::GetApplicationLocale(|pref_locale|);
  // returns that locale. When its file is missing or broken (logged), the
  // strings of the default locale are loaded in its place.
  std::string ReloadLocaleResources(const std::string& pref_locale);

  // The string with |resource_id| in the loaded locale; empty (logged) when
  // there is none.
  std::u16string GetLocalizedString(int resource_id) const;

  // The locale whose strings are loaded.
  const std::string& GetLoadedLocaleForTesting() const { return locale_; }

  // The directory of the locale files (ui::DIR_LOCALES).
  static base::FilePath GetLocalesDir();
  // The file of |locale|, one of l10n_util::GetAvailableLocales().
  static base::FilePath GetLocaleFilePath(const std::string& locale);

 private:
  ResourceBundle();

  // False (logged) when the file of |locale| is missing or broken.
  bool LoadLocaleStrings(const std::string& locale);

  std::string locale_;
  LocaleStrings strings_;
};

}  // namespace ui

#endif  // UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_
