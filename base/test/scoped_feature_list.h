// Replaces the process's feature list while in scope; the one before returns
// on destruction.
#ifndef BASE_TEST_SCOPED_FEATURE_LIST_H_
#define BASE_TEST_SCOPED_FEATURE_LIST_H_

#include <memory>
#include <vector>

#include "base/feature_list.h"

namespace base::test {

class ScopedFeatureList {
 public:
  ScopedFeatureList();
  ScopedFeatureList(const ScopedFeatureList&) = delete;
  ScopedFeatureList& operator=(const ScopedFeatureList&) = delete;
  ~ScopedFeatureList();

  void InitAndEnableFeature(const Feature& feature);
  void InitAndDisableFeature(const Feature& feature);
  void InitWithFeatures(const std::vector<const Feature*>& enabled,
                        const std::vector<const Feature*>& disabled);

 private:
  std::unique_ptr<FeatureList> previous_;
  bool initialized_ = false;
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_FEATURE_LIST_H_
