// The theme resources by name, for lookups by name.
#ifndef CHROME_GRIT_THEME_RESOURCES_MAP_H_
#define CHROME_GRIT_THEME_RESOURCES_MAP_H_

#include <stddef.h>

#include "ui/base/webui/resource_path.h"

extern const webui::ResourcePath kThemeResources[];
extern const size_t kThemeResourcesSize;

#endif  // CHROME_GRIT_THEME_RESOURCES_MAP_H_
