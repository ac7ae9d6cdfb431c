// The registry of a profile's preferences, with the sync flags.
#ifndef COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_
#define COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_

#include <cstdint>
#include <string_view>

#include "base/functional/callback.h"
#include "components/prefs/pref_registry_simple.h"

namespace user_prefs {

class PrefRegistrySyncable : public PrefRegistrySimple {
 public:
  // Registration flags: 0 keeps a preference on the device.
  enum PrefRegistrationFlags : uint32_t {
    // Synced as an ordinary preference.
    SYNCABLE_PREF = 1 << 0,
    // Synced as a priority preference.
    SYNCABLE_PRIORITY_PREF = 1 << 1,
  };

  // Told of every registration, with its path and flags.
  using SyncableRegistrationCallback =
      base::RepeatingCallback<void(std::string_view path, uint32_t flags)>;

  PrefRegistrySyncable();
  PrefRegistrySyncable(const PrefRegistrySyncable&) = delete;
  PrefRegistrySyncable& operator=(const PrefRegistrySyncable&) = delete;
  ~PrefRegistrySyncable() override;

  // Replaces any earlier callback; a null callback stops the calls.
  void SetSyncableRegistrationCallback(SyncableRegistrationCallback callback);

 private:
  void OnPreferenceRegistered(std::string_view path, uint32_t flags) override;

  SyncableRegistrationCallback callback_;
};

}  // namespace user_prefs

#endif  // COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_
