/*
 * Passes registrations on to one replaceable callback. The callback hears just of those made after
 * it is set; earlier ones are not replayed, so set it first.
 */
#include "components/pref_registry/pref_registry_syncable.h"

#include <utility>

namespace user_prefs {

PrefRegistrySyncable::PrefRegistrySyncable() = default;

PrefRegistrySyncable::~PrefRegistrySyncable() = default;

void PrefRegistrySyncable::SetSyncableRegistrationCallback(
    SyncableRegistrationCallback callback) {
  callback_ = std::move(callback);
}

void PrefRegistrySyncable::OnPreferenceRegistered(std::string_view path,
                                                  uint32_t flags) {
  if (callback_)
    callback_.Run(path, flags);
}

}  // namespace user_prefs
