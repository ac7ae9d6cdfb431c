/*
 * Builds a feature list from the given features, installs it as the process's instance and keeps
 * the displaced one for the destructor to reinstall.
 */
#include "base/test/scoped_feature_list.h"

#include <string>

namespace base::test {

namespace {

std::string Names(const std::vector<const Feature*>& features) {
  std::string names;
  // Two features named A and B give A,B with no trailing comma.
  for (const Feature* feature : features)
    names += std::string(names.empty() ? "" : ",") + feature->name;
  return names;
}

}  // namespace

ScopedFeatureList::ScopedFeatureList() = default;

ScopedFeatureList::~ScopedFeatureList() {
  // Without an Init call the process's list was never touched, so it is left alone.
  if (initialized_)
    FeatureList::SetInstance(std::move(previous_));
}

void ScopedFeatureList::InitAndEnableFeature(const Feature& feature) {
  InitWithFeatures({&feature}, {});
}

void ScopedFeatureList::InitAndDisableFeature(const Feature& feature) {
  InitWithFeatures({}, {&feature});
}

void ScopedFeatureList::InitWithFeatures(
    const std::vector<const Feature*>& enabled,
    const std::vector<const Feature*>& disabled) {
  // Only the first call saves the instance; a second would otherwise overwrite the original with
  // the list the first call installed.
  if (!initialized_)
    previous_ = FeatureList::ClearInstanceForTesting();
  initialized_ = true;
  auto list = std::make_unique<FeatureList>();
  list->InitFromCommandLine(Names(enabled), Names(disabled));
  FeatureList::SetInstance(std::move(list));
}

}  // namespace base::test
