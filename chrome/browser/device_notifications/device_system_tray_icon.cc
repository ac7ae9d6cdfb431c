/*
 * Pairs each tray icon with a renderer that points back to it and is destroyed with it.
 */
#include "chrome/browser/device_notifications/device_system_tray_icon.h"

#include "chrome/browser/device_notifications/device_status_icon_renderer.h"

DeviceSystemTrayIcon::DeviceSystemTrayIcon()
    : renderer_(std::make_unique<DeviceStatusIconRenderer>(this)) {}

DeviceSystemTrayIcon::~DeviceSystemTrayIcon() = default;
