// Where a navigation or a command opens its page.
#ifndef UI_BASE_WINDOW_OPEN_DISPOSITION_H_
#define UI_BASE_WINDOW_OPEN_DISPOSITION_H_

enum class WindowOpenDisposition {
  UNKNOWN,
  CURRENT_TAB,
  // A tab of the window already showing the address is selected; otherwise
  // the address opens in a new foreground tab.
  SINGLETON_TAB,
  NEW_FOREGROUND_TAB,
  NEW_BACKGROUND_TAB,
  NEW_POPUP,
  NEW_WINDOW,
  SAVE_TO_DISK,
  OFF_THE_RECORD,
  IGNORE_ACTION,
  SWITCH_TO_TAB,
  NEW_PICTURE_IN_PICTURE,
  MAX_VALUE = NEW_PICTURE_IN_PICTURE,
};

#endif  // UI_BASE_WINDOW_OPEN_DISPOSITION_H_
