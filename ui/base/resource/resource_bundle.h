// The browser's resources: the localized strings of the interface language,
// read from the locale string files (see locale_strings.h for their format),
// and the data resources (images) of the packs shipped per scale factor (see
// data_pack.h).
#ifndef UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_
#define UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_

#include <memory>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/ref_counted_memory.h"
#include "base/memory/scoped_refptr.h"
#include "ui/base/resource/locale_strings.h"
#include "ui/base/resource/resource_scale_factor.h"

namespace ui {

class DataPack;

class ResourceBundle {
 public:
  ResourceBundle(const ResourceBundle&) = delete;
  ResourceBundle& operator=(const ResourceBundle&) = delete;
  ~ResourceBundle();

  // Makes the shared instance with the strings of
  // l10n_util::GetApplicationLocale(|pref_locale|) and the data packs of
  // every supported scale factor; returns that locale. An instance made
  // before is replaced.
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

  // Data resources (images), from the data packs (see data_pack.h).
  //
  // Adds the data pack in |directory| for |scale_factor|; false (logged)
  // when it cannot be loaded.
  bool AddDataPackFromPath(const base::FilePath& directory,
                           ResourceScaleFactor scale_factor);
  // The bytes of data resource |resource_id| at |scale_factor|, else at 100
  // percent; null when no pack holds it.
  scoped_refptr<base::RefCountedMemory> LoadDataResourceBytesForScale(
      int resource_id,
      ResourceScaleFactor scale_factor) const;
  // At 100 percent.
  scoped_refptr<base::RefCountedMemory> LoadDataResourceBytes(
      int resource_id) const;

  // The directory of the data packs (ui::DIR_RESOURCE_PAKS).
  static base::FilePath GetDataPacksDir();
  // The pack of |scale_factor| in it: "chrome_100_percent", ...
  static base::FilePath GetDataPackPath(ResourceScaleFactor scale_factor);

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
  // The packs of the supported scale factors; one that cannot be loaded is
  // logged and left out.
  void LoadCommonResources();

  std::string locale_;
  LocaleStrings strings_;
  std::vector<std::unique_ptr<DataPack>> data_packs_;
};

}  // namespace ui

#endif  // UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_
