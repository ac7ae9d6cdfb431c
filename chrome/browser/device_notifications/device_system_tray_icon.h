// The system-tray icon shown while sites are connected to devices of one
// kind; its renderer draws it and handles its menu.
#ifndef CHROME_BROWSER_DEVICE_NOTIFICATIONS_DEVICE_SYSTEM_TRAY_ICON_H_
#define CHROME_BROWSER_DEVICE_NOTIFICATIONS_DEVICE_SYSTEM_TRAY_ICON_H_

#include <memory>

#include "chrome/browser/ui/chrome_pages.h"

class DeviceStatusIconRenderer;

class DeviceSystemTrayIcon {
 public:
  DeviceSystemTrayIcon(const DeviceSystemTrayIcon&) = delete;
  DeviceSystemTrayIcon& operator=(const DeviceSystemTrayIcon&) = delete;
  virtual ~DeviceSystemTrayIcon();

  // The help source that the menu's help item passes.
  virtual chrome::HelpSource GetHelpSource() const = 0;

  DeviceStatusIconRenderer* renderer() const { return renderer_.get(); }

 protected:
  DeviceSystemTrayIcon();

 private:
  std::unique_ptr<DeviceStatusIconRenderer> renderer_;
};

#endif  // CHROME_BROWSER_DEVICE_NOTIFICATIONS_DEVICE_SYSTEM_TRAY_ICON_H_
