// Ids of the theme resources: images in the theme data packs.
#ifndef CHROME_GRIT_THEME_RESOURCES_H_
#define CHROME_GRIT_THEME_RESOURCES_H_

// zuv: the tile icons and the logo.
#define IDR_BAIDU_LOGO 16250
#define IDR_BAIDU_ICON_16 16251
#define IDR_HAO123_ICON_16 16252
#define IDR_JD_ICON_16 16253
#define IDR_TAOBAO_ICON_16 16254
#define IDR_1688_ICON_16 16255

#endif  // CHROME_GRIT_THEME_RESOURCES_H_
