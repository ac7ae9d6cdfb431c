// Named features that are on or off by default, overridden from the command
// line (--enable-features=A,B --disable-features=C).
#ifndef BASE_FEATURE_LIST_H_
#define BASE_FEATURE_LIST_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace base {

enum FeatureState {
  FEATURE_DISABLED_BY_DEFAULT,
  FEATURE_ENABLED_BY_DEFAULT,
};

struct Feature {
  constexpr Feature(const char* name, FeatureState default_state)
      : name(name), default_state(default_state) {}
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;

  const char* const name;
  const FeatureState default_state;
};

#define BASE_DECLARE_FEATURE(feature) extern const base::Feature feature
#define BASE_FEATURE(feature, name, default_state) \
  const base::Feature feature(name, default_state)

class FeatureList {
 public:
  FeatureList();
  FeatureList(const FeatureList&) = delete;
  FeatureList& operator=(const FeatureList&) = delete;
  ~FeatureList();

  // Each list holds feature names separated by commas; blanks around a name
  // are dropped, and so is what follows a "<" or ":" in an entry (a trial or
  // parameters, not used here). A name in both lists is disabled.
  void InitFromCommandLine(std::string_view enable_features,
                           std::string_view disable_features);

  // The override for |feature|, else its default. Without an instance, the
  // default.
  static bool IsEnabled(const Feature& feature);

  // Installs |instance| as the process's list; the one before is dropped.
  static void SetInstance(std::unique_ptr<FeatureList> instance);
  // Null when none is installed.
  static FeatureList* GetInstance();
  static std::unique_ptr<FeatureList> ClearInstanceForTesting();

 private:
  void RegisterOverrides(std::string_view names, bool enabled);

  // Name to enabled.
  std::map<std::string, bool, std::less<>> overrides_;
};

}  // namespace base

#endif  // BASE_FEATURE_LIST_H_
