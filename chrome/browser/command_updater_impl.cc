/*
 * Keeps one map from command id to enabled state and gates execution on it. Both execute methods
 * meet in ExecuteCommandWithDisposition(), which passes a command on only when a delegate is set
 * and the id is enabled.
 */
#include "chrome/browser/command_updater_impl.h"

#include "chrome/browser/command_updater_delegate.h"

CommandUpdaterImpl::CommandUpdaterImpl(CommandUpdaterDelegate* delegate)
    : delegate_(delegate) {}

CommandUpdaterImpl::~CommandUpdaterImpl() = default;

bool CommandUpdaterImpl::SupportsCommand(int id) const {
  return commands_.contains(id);
}

bool CommandUpdaterImpl::IsCommandEnabled(int id) const {
  const auto it = commands_.find(id);
  // An id that was never registered counts as disabled, and the lookup does not add it.
  return it != commands_.end() && it->second;
}

bool CommandUpdaterImpl::ExecuteCommand(int id, base::TimeTicks time_stamp) {
  return ExecuteCommandWithDisposition(id, WindowOpenDisposition::CURRENT_TAB,
                                       time_stamp);
}

bool CommandUpdaterImpl::ExecuteCommandWithDisposition(
    int id,
    WindowOpenDisposition disposition,
    base::TimeTicks time_stamp) {
  if (!delegate_ || !SupportsCommand(id) || !IsCommandEnabled(id))
    return false;
  delegate_->ExecuteCommandWithDisposition(id, disposition, time_stamp);
  return true;
}

void CommandUpdaterImpl::UpdateCommandEnabled(int id, bool state) {
  // Adds or overwrites; there is no way to unregister an id.
  commands_[id] = state;
}
