/*
 * Keeps a window's visible and fullscreen flags, and leaves activation to BrowserList: a window is
 * active exactly while its browser is the list's last active one.
 */
#include "chrome/browser/ui/browser_window.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_list.h"

BrowserWindow::BrowserWindow(Browser* browser) : browser_(browser) {}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::Show() {
  visible_ = true;
  Activate();
}

void BrowserWindow::Activate() {
  BrowserList::SetLastActive(browser_);
}

bool BrowserWindow::IsActive() const {
  return BrowserList::GetInstance()->GetLastActive() == browser_;
}

void BrowserWindow::SetFullscreen(bool fullscreen) {
  if (fullscreen_ == fullscreen)
    return;
  // Stored before the call, so that IsFullscreen() already returns the new state when the
  // controller is told.
  fullscreen_ = fullscreen;
  browser_->command_controller()->FullscreenStateChanged();
}

void BrowserWindow::Close() {
  // The browser destroys this window: nothing of it is read afterwards.
  Browser* browser = browser_;
  delete browser;
}
