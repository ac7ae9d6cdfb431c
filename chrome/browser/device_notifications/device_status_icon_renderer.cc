/*
 * Opens the help page for a device tray icon, in the profile that the profile manager picks.
 */
#include "chrome/browser/device_notifications/device_status_icon_renderer.h"

#include "chrome/browser/device_notifications/device_system_tray_icon.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/chrome_pages.h"

DeviceStatusIconRenderer::DeviceStatusIconRenderer(
    const DeviceSystemTrayIcon* device_system_tray_icon)
    : device_system_tray_icon_(device_system_tray_icon) {}

DeviceStatusIconRenderer::~DeviceStatusIconRenderer() = default;

// GetHelpSource() is virtual, so the concrete icon decides the source: HidStatusIcon gives
// HELP_SOURCE_WEBHID. The icon must still be alive here.
void DeviceStatusIconRenderer::ShowHelpCenterUrl() {
  chrome::ShowHelpForProfile(
      ProfileManager::GetLastUsedProfileAllowedByPolicy(),
      device_system_tray_icon_->GetHelpSource());
}
