#include "ui/base/resource/resource_bundle.h"

#include <limits.h>
#include <unistd.h>

#include <memory>

#include "base/files/file_util.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/strings/utf_string_conversions.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/ui_base_paths.h"

namespace ui {

namespace {

constexpr char kLocaleFileExtension[] = ".txt";

ResourceBundle*& SharedInstance() {
  static ResourceBundle* instance = nullptr;
  return instance;
}

}  // namespace

ResourceBundle::ResourceBundle() = default;

ResourceBundle::~ResourceBundle() = default;

// static
std::string ResourceBundle::InitSharedInstanceWithLocale(
    const std::string& pref_locale) {
  CleanupSharedInstance();
  SharedInstance() = new ResourceBundle();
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
  if (!SharedInstance())
    InitSharedInstanceWithLocale(std::string());
  return *SharedInstance();
}

std::string ResourceBundle::ReloadLocaleResources(
    const std::string& pref_locale) {
  locale_ = l10n_util::GetApplicationLocale(pref_locale);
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
  char exe[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (length <= 0)
    return base::FilePath("locales");
  return base::FilePath(std::string(exe, static_cast<size_t>(length)))
      .DirName()
      .Append("locales");
}

// static
base::FilePath ResourceBundle::GetLocaleFilePath(const std::string& locale) {
  return GetLocalesDir().Append(locale + kLocaleFileExtension);
}

bool ResourceBundle::LoadLocaleStrings(const std::string& locale) {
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
    strings_.clear();
    return false;
  }
  return true;
}

}  // namespace ui
