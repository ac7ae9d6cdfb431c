// The tray icon while sites are connected to USB devices.
#ifndef CHROME_BROWSER_USB_USB_STATUS_ICON_H_
#define CHROME_BROWSER_USB_USB_STATUS_ICON_H_

#include "chrome/browser/device_notifications/device_system_tray_icon.h"

class UsbStatusIcon : public DeviceSystemTrayIcon {
 public:
  UsbStatusIcon();
  ~UsbStatusIcon() override;

  // DeviceSystemTrayIcon:
  chrome::HelpSource GetHelpSource() const override;
};

#endif  // CHROME_BROWSER_USB_USB_STATUS_ICON_H_
