// PathService keys of the UI base.
#ifndef UI_BASE_UI_BASE_PATHS_H_
#define UI_BASE_UI_BASE_PATHS_H_

namespace ui {

enum {
  PATH_START = 3000,
  // The directory of the locale string files; without an override,
  // "locales" beside the running executable.
  DIR_LOCALES,
  // The directory of the data packs ("chrome_100_percent", ...); without an
  // override, the directory of the running executable.
  DIR_RESOURCE_PAKS,
  PATH_END,
};

}  // namespace ui

#endif  // UI_BASE_UI_BASE_PATHS_H_
