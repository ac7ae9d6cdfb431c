/*
 * Supplies the WebUSB help source to the shared device tray icon.
 */
#include "chrome/browser/usb/usb_status_icon.h"

UsbStatusIcon::UsbStatusIcon() = default;

UsbStatusIcon::~UsbStatusIcon() = default;

chrome::HelpSource UsbStatusIcon::GetHelpSource() const {
  return chrome::HELP_SOURCE_WEBUSB;
}
