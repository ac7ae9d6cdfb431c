// Image labels for screen readers; here only its profile preference.
#ifndef CHROME_BROWSER_ACCESSIBILITY_ACCESSIBILITY_LABELS_SERVICE_H_
#define CHROME_BROWSER_ACCESSIBILITY_ACCESSIBILITY_LABELS_SERVICE_H_

namespace user_prefs {
class PrefRegistrySyncable;
}  // namespace user_prefs

class AccessibilityLabelsService {
 public:
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);
};

#endif  // CHROME_BROWSER_ACCESSIBILITY_ACCESSIBILITY_LABELS_SERVICE_H_
