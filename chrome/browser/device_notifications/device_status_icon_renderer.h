// Shows a device tray icon as a status icon with a menu.
#ifndef CHROME_BROWSER_DEVICE_NOTIFICATIONS_DEVICE_STATUS_ICON_RENDERER_H_
#define CHROME_BROWSER_DEVICE_NOTIFICATIONS_DEVICE_STATUS_ICON_RENDERER_H_

class DeviceSystemTrayIcon;

class DeviceStatusIconRenderer {
 public:
  // |device_system_tray_icon| owns the renderer.
  explicit DeviceStatusIconRenderer(
      const DeviceSystemTrayIcon* device_system_tray_icon);
  DeviceStatusIconRenderer(const DeviceStatusIconRenderer&) = delete;
  DeviceStatusIconRenderer& operator=(const DeviceStatusIconRenderer&) = delete;
  ~DeviceStatusIconRenderer();

  // The menu's help item: help for the last used profile that policy allows.
  void ShowHelpCenterUrl();

 private:
  const DeviceSystemTrayIcon* const device_system_tray_icon_;
};

#endif  // CHROME_BROWSER_DEVICE_NOTIFICATIONS_DEVICE_STATUS_ICON_RENDERER_H_
