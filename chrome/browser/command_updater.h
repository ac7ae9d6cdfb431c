// The enabled state and execution of a window's commands, by id.
#ifndef CHROME_BROWSER_COMMAND_UPDATER_H_
#define CHROME_BROWSER_COMMAND_UPDATER_H_

#include "base/time/time.h"
#include "ui/base/window_open_disposition.h"

class CommandUpdater {
 public:
  virtual ~CommandUpdater() = default;

  // Whether |id| has been given an enabled state.
  virtual bool SupportsCommand(int id) const = 0;
  virtual bool IsCommandEnabled(int id) const = 0;

  // Runs |id| with the current-tab disposition; false when it is not
  // supported or not enabled.
  virtual bool ExecuteCommand(
      int id,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) = 0;
  virtual bool ExecuteCommandWithDisposition(
      int id,
      WindowOpenDisposition disposition,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) = 0;

  // Sets |id|'s enabled state, registering |id| at the first call.
  virtual void UpdateCommandEnabled(int id, bool state) = 0;
};

#endif  // CHROME_BROWSER_COMMAND_UPDATER_H_
