// Resource ids by name.
#ifndef CHROME_BROWSER_RESOURCES_UTIL_H_
#define CHROME_BROWSER_RESOURCES_UTIL_H_

#include <string_view>

class ResourcesUtil {
 public:
  ResourcesUtil() = delete;

  // The id of the theme resource named |resource_name| (e.g.
  // "IDR_BAIDU_LOGO"), or -1.
  static int GetThemeResourceId(std::string_view resource_name);
};

#endif  // CHROME_BROWSER_RESOURCES_UTIL_H_
