/*
 * Names WebHID as the help source for this tray icon.
 */
#include "chrome/browser/hid/hid_status_icon.h"

HidStatusIcon::HidStatusIcon() = default;

HidStatusIcon::~HidStatusIcon() = default;

chrome::HelpSource HidStatusIcon::GetHelpSource() const {
  return chrome::HELP_SOURCE_WEBHID;
}
