// The tray icon while sites are connected to HID devices.
#ifndef CHROME_BROWSER_HID_HID_STATUS_ICON_H_
#define CHROME_BROWSER_HID_HID_STATUS_ICON_H_

#include "chrome/browser/device_notifications/device_system_tray_icon.h"

class HidStatusIcon : public DeviceSystemTrayIcon {
 public:
  HidStatusIcon();
  ~HidStatusIcon() override;

  // DeviceSystemTrayIcon:
  chrome::HelpSource GetHelpSource() const override;
};

#endif  // CHROME_BROWSER_HID_HID_STATUS_ICON_H_
