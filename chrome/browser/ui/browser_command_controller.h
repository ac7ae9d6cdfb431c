// The commands of one browser window: which are enabled, and what each does.
// To add a command: give it an enabled state in InitCommandState (or in the
// routine whose state decides it) and a case in
// ExecuteCommandWithDisposition's switch.
#ifndef CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_
#define CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_

#include "chrome/browser/command_updater.h"
#include "chrome/browser/command_updater_impl.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"

class Browser;

namespace chrome {

class BrowserCommandController : public CommandUpdater,
                                 public TabStripModelObserver {
 public:
  // Sets up the command state at once. |browser| outlives the controller.
  explicit BrowserCommandController(Browser* browser);
  BrowserCommandController(const BrowserCommandController&) = delete;
  BrowserCommandController& operator=(const BrowserCommandController&) = delete;
  ~BrowserCommandController() override;

  // CommandUpdater:
  bool SupportsCommand(int id) const override;
  bool IsCommandEnabled(int id) const override;
  bool ExecuteCommand(
      int id,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) override;
  // False unless |id| is supported and enabled; true, doing nothing, while
  // the window has no active tab.
  bool ExecuteCommandWithDisposition(
      int id,
      WindowOpenDisposition disposition,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) override;
  void UpdateCommandEnabled(int id, bool state) override;

  // The window entered or left fullscreen.
  void FullscreenStateChanged();

  // TabStripModelObserver:
  void TabBlockedStateChanged(content::WebContents* contents,
                              int index) override;

 private:
  void InitCommandState();
  void UpdateCommandsForIncognitoAvailability();
  void UpdateCommandsForFullscreenMode();

  Browser* const browser_;
  CommandUpdaterImpl command_updater_;
};

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_
