// Helpers shared by the internal pages.
#ifndef UI_BASE_WEBUI_WEB_UI_UTIL_H_
#define UI_BASE_WEBUI_WEB_UI_UTIL_H_

namespace webui {

// A page's load-time string: its key and the string resource that fills it.
struct LocalizedString {
  const char* name;
  int id;
};

}  // namespace webui

#endif  // UI_BASE_WEBUI_WEB_UI_UTIL_H_
