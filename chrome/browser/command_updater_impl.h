// A table of commands and their enabled state; executing a supported,
// enabled command hands it to the delegate.
#ifndef CHROME_BROWSER_COMMAND_UPDATER_IMPL_H_
#define CHROME_BROWSER_COMMAND_UPDATER_IMPL_H_

#include <map>

#include "chrome/browser/command_updater.h"

class CommandUpdaterDelegate;

class CommandUpdaterImpl : public CommandUpdater {
 public:
  // |delegate| may be null: then nothing is executed.
  explicit CommandUpdaterImpl(CommandUpdaterDelegate* delegate);
  CommandUpdaterImpl(const CommandUpdaterImpl&) = delete;
  CommandUpdaterImpl& operator=(const CommandUpdaterImpl&) = delete;
  ~CommandUpdaterImpl() override;

  // CommandUpdater:
  bool SupportsCommand(int id) const override;
  bool IsCommandEnabled(int id) const override;
  bool ExecuteCommand(
      int id,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) override;
  bool ExecuteCommandWithDisposition(
      int id,
      WindowOpenDisposition disposition,
      base::TimeTicks time_stamp = base::TimeTicks::Now()) override;
  void UpdateCommandEnabled(int id, bool state) override;

 private:
  CommandUpdaterDelegate* const delegate_;
  // Id to enabled.
  std::map<int, bool> commands_;
};

#endif  // CHROME_BROWSER_COMMAND_UPDATER_IMPL_H_
