/*
 * Resolves a feature by looking its name up in the installed FeatureList, falling back to the
 * default compiled into the Feature. InitFromCommandLine() turns the two lists into entries of
 * overrides_, and SetInstance() makes a list visible to IsEnabled().
 */
#include "base/feature_list.h"

#include <utility>

namespace base {

namespace {

std::unique_ptr<FeatureList>& Instance() {
  // The holder is never freed, so lookups still work while static destructors run.
  static std::unique_ptr<FeatureList>* instance =
      new std::unique_ptr<FeatureList>();
  return *instance;
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos)
    return std::string_view();
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

}  // namespace

FeatureList::FeatureList() = default;

FeatureList::~FeatureList() = default;

void FeatureList::InitFromCommandLine(std::string_view enable_features,
                                      std::string_view disable_features) {
  // The disable list goes second, so its entries overwrite those of the enable list.
  RegisterOverrides(enable_features, true);
  RegisterOverrides(disable_features, false);
}

void FeatureList::RegisterOverrides(std::string_view names, bool enabled) {
  while (!names.empty()) {
    const size_t comma = names.find(',');
    std::string_view entry = names.substr(0, comma);
    names = comma == std::string_view::npos ? std::string_view()
                                            : names.substr(comma + 1);
    // " A:x , B<T" yields "A" and then "B"; blanks are trimmed after the cut.
    entry = TrimBlanks(entry.substr(0, entry.find_first_of("<:")));
    // Skips the empty entries of a list such as ",,".
    if (!entry.empty())
      overrides_[std::string(entry)] = enabled;
  }
}

// static
bool FeatureList::IsEnabled(const Feature& feature) {
  if (const FeatureList* list = GetInstance()) {
    const auto it = list->overrides_.find(std::string_view(feature.name));
    if (it != list->overrides_.end())
      return it->second;
  }
  return feature.default_state == FEATURE_ENABLED_BY_DEFAULT;
}

// static
void FeatureList::SetInstance(std::unique_ptr<FeatureList> instance) {
  Instance() = std::move(instance);
}

// static
FeatureList* FeatureList::GetInstance() {
  return Instance().get();
}

// static
std::unique_ptr<FeatureList> FeatureList::ClearInstanceForTesting() {
  return std::move(Instance());
}

}  // namespace base
