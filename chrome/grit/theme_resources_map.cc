/*
 * Pairs the theme image names used in addresses with the ids the resource bundle loads by.
 */
#include "chrome/grit/theme_resources_map.h"

#include <iterator>

#include "chrome/grit/theme_resources.h"

const webui::ResourcePath kThemeResources[] = {
    // zuv: the tile icons and the logo come first.
    {"IDR_BAIDU_LOGO", IDR_BAIDU_LOGO},
    {"IDR_BAIDU_ICON_16", IDR_BAIDU_ICON_16},
    {"IDR_HAO123_ICON_16", IDR_HAO123_ICON_16},
    {"IDR_JD_ICON_16", IDR_JD_ICON_16},
    {"IDR_TAOBAO_ICON_16", IDR_TAOBAO_ICON_16},
    {"IDR_1688_ICON_16", IDR_1688_ICON_16},
};

// Computed here because the header declares the array without a bound, so sizeof does not work
// elsewhere.
const size_t kThemeResourcesSize = std::size(kThemeResources);
