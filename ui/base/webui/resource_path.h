// A row of a generated resource table: a resource's name or path and its id.
#ifndef UI_BASE_WEBUI_RESOURCE_PATH_H_
#define UI_BASE_WEBUI_RESOURCE_PATH_H_

namespace webui {

struct ResourcePath {
  const char* path;
  int id;
};

}  // namespace webui

#endif  // UI_BASE_WEBUI_RESOURCE_PATH_H_
