// Carries out the commands a CommandUpdaterImpl lets through.
#ifndef CHROME_BROWSER_COMMAND_UPDATER_DELEGATE_H_
#define CHROME_BROWSER_COMMAND_UPDATER_DELEGATE_H_

#include "base/time/time.h"
#include "ui/base/window_open_disposition.h"

// CommandUpdaterImpl keeps a plain pointer to its delegate and does not delete it, so the delegate
// must stay alive while commands can be executed.
class CommandUpdaterDelegate {
 public:
  virtual void ExecuteCommandWithDisposition(int id,
                                             WindowOpenDisposition disposition,
                                             base::TimeTicks time_stamp) = 0;

 protected:
  // Protected, so code holding only this interface cannot delete the delegate.
  virtual ~CommandUpdaterDelegate() = default;
};

#endif  // CHROME_BROWSER_COMMAND_UPDATER_DELEGATE_H_
