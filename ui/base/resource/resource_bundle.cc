/*
 * Owns the shared instance that serves localized strings and image bytes. Initialisation builds a
 * new instance, loads the data packs and then the strings; lookups after that read memory alone.
 * Strings come from one locale at a time, with the default locale as a fallback, while data
 * resources are sought through a list of packs, first by scale factor and then in the order the
 * packs were added.
 */
#include "ui/base/resource/resource_bundle.h"

#include <limits.h>
#include <unistd.h>

#include <memory>

#include "base/files/file_util.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/strings/utf_string_conversions.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/ui_base_paths.h"

namespace ui {

namespace {

constexpr char kLocaleFileExtension[] = ".txt";

// Returns a reference to the pointer itself so that callers can assign to it. The instance is
// freed only through CleanupSharedInstance, not at exit.
ResourceBundle*& SharedInstance() {
  static ResourceBundle* instance = nullptr;
  return instance;
}

// The directory of the running executable; empty when unknown.
base::FilePath ExecutableDir() {
  char exe[PATH_MAX];
  // readlink writes no terminating zero, so the string below is built from length.
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (length <= 0)
    return base::FilePath();
  return base::FilePath(std::string(exe, static_cast<size_t>(length)))
      .DirName();
}

}  // namespace

ResourceBundle::ResourceBundle() = default;

ResourceBundle::~ResourceBundle() = default;

// static
std::string ResourceBundle::InitSharedInstanceWithLocale(
    const std::string& pref_locale) {
  // Deletes the old instance, so references from GetSharedInstance become invalid and packs added
  // with AddDataPackFromPath are gone.
  CleanupSharedInstance();
  SharedInstance() = new ResourceBundle();
  SharedInstance()->LoadCommonResources();
  return SharedInstance()->ReloadLocaleResources(pref_locale);
}

// static
void ResourceBundle::CleanupSharedInstance() {
  delete SharedInstance();
  SharedInstance() = nullptr;
}

// static
bool ResourceBundle::HasSharedInstance() {
  return SharedInstance() != nullptr;
}

// static
ResourceBundle& ResourceBundle::GetSharedInstance() {
  // This also holds after CleanupSharedInstance: the next call builds a new instance.
  if (!SharedInstance())
    InitSharedInstanceWithLocale(std::string());
  return *SharedInstance();
}

std::string ResourceBundle::ReloadLocaleResources(
    const std::string& pref_locale) {
  locale_ = l10n_util::GetApplicationLocale(pref_locale);
  // The second attempt is skipped when the default locale is the one that failed. If no file can
  // be used, strings_ is empty and locale_ names the default.
  if (!LoadLocaleStrings(locale_) && locale_ != l10n_util::kDefaultLocale) {
    locale_ = l10n_util::kDefaultLocale;
    LoadLocaleStrings(locale_);
  }
  return locale_;
}

std::u16string ResourceBundle::GetLocalizedString(int resource_id) const {
  const auto it = strings_.find(resource_id);
  if (it == strings_.end()) {
    LOG(ERROR) << "No string " << resource_id << " in locale " << locale_;
    return std::u16string();
  }
  return base::UTF8ToUTF16(it->second);
}

// static
base::FilePath ResourceBundle::GetLocalesDir() {
  base::FilePath dir;
  if (base::PathService::Get(DIR_LOCALES, &dir))
    return dir;
  const base::FilePath exe_dir = ExecutableDir();
  // Without a known executable the path is relative, and so depends on the working directory.
  return exe_dir.empty() ? base::FilePath("locales")
                         : exe_dir.Append("locales");
}

// static
base::FilePath ResourceBundle::GetLocaleFilePath(const std::string& locale) {
  return GetLocalesDir().Append(locale + kLocaleFileExtension);
}

bool ResourceBundle::AddDataPackFromPath(const base::FilePath& directory,
                                         ResourceScaleFactor scale_factor) {
  auto pack = std::make_unique<DataPack>(scale_factor);
  if (!pack->LoadFromPath(directory))
    return false;
  // Added at the end, so among packs of one scale factor the earliest that holds an id wins.
  data_packs_.push_back(std::move(pack));
  return true;
}

scoped_refptr<base::RefCountedMemory>
ResourceBundle::LoadDataResourceBytesForScale(
    int resource_id,
    ResourceScaleFactor scale_factor) const {
  // The first pass takes packs of the requested scale, the second those at 100 percent. An id held
  // only at 100 percent is thus found for k200Percent, but one held only at 200 percent is not
  // found for k100Percent.
  for (ResourceScaleFactor factor : {scale_factor, k100Percent}) {
    for (const std::unique_ptr<DataPack>& pack : data_packs_) {
      if (pack->GetResourceScaleFactor() != factor)
        continue;
      // Tests the pointer, not the size, so an empty resource counts as found.
      if (scoped_refptr<base::RefCountedMemory> bytes =
              pack->GetStaticMemory(resource_id)) {
        return bytes;
      }
    }
  }
  return nullptr;
}

scoped_refptr<base::RefCountedMemory> ResourceBundle::LoadDataResourceBytes(
    int resource_id) const {
  return LoadDataResourceBytesForScale(resource_id, k100Percent);
}

// static
base::FilePath ResourceBundle::GetDataPacksDir() {
  base::FilePath dir;
  if (base::PathService::Get(DIR_RESOURCE_PAKS, &dir))
    return dir;
  const base::FilePath exe_dir = ExecutableDir();
  return exe_dir.empty() ? base::FilePath(".") : exe_dir;
}

// static
base::FilePath ResourceBundle::GetDataPackPath(
    ResourceScaleFactor scale_factor) {
  // k200Percent has scale 2.0 and gives "chrome_200_percent".
  const int percent =
      static_cast<int>(GetScaleForResourceScaleFactor(scale_factor) * 100);
  return GetDataPacksDir().Append("chrome_" + std::to_string(percent) +
                                  "_percent");
}

void ResourceBundle::LoadCommonResources() {
  for (ResourceScaleFactor factor : GetSupportedResourceScaleFactors())
    AddDataPackFromPath(GetDataPackPath(factor), factor);
}

bool ResourceBundle::LoadLocaleStrings(const std::string& locale) {
  // Cleared before reading, so that a failed load leaves no strings of the previous locale under
  // the new name.
  strings_.clear();
  const base::FilePath path = GetLocaleFilePath(locale);
  std::string text;
  if (!base::ReadFileToString(path, &text)) {
    LOG(ERROR) << "Cannot read the locale file " << path.value();
    return false;
  }
  std::string error;
  if (!ParseLocaleStrings(text, &strings_, &error)) {
    LOG(ERROR) << "Broken locale file " << path.value() << ", " << error;
    // The parser leaves the lines before the fault in the map; dropping them keeps part of a
    // locale from being served.
    strings_.clear();
    return false;
  }
  return true;
}

}  // namespace ui
