/*
 * Gives an off-the-record profile its own preference service, built from an in-memory store and a
 * new registry that repeats the original's registrations. Registered defaults cross over, but
 * values the user set in the original profile do not. Questions about the path, newness, guest or
 * system state go to the original profile, which must therefore outlive this object.
 */
#include "chrome/browser/profiles/off_the_record_profile_impl.h"

#include <utility>

#include "base/values.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/persistent_pref_store.h"
#include "components/prefs/pref_value_map.h"
#include "components/sync_preferences/pref_service_syncable.h"

namespace {

// Values that live as long as the off-the-record profile.
class InMemoryPrefStore : public PersistentPrefStore {
 public:
  InMemoryPrefStore() = default;
  InMemoryPrefStore(const InMemoryPrefStore&) = delete;
  InMemoryPrefStore& operator=(const InMemoryPrefStore&) = delete;
  ~InMemoryPrefStore() override = default;

  // PrefStore:
  bool GetValue(std::string_view key,
                const base::Value** result) const override {
    // A null |result| asks only whether the key exists. Otherwise a missing key sets it to null.
    const base::Value* value = values_.GetValue(key);
    if (result)
      *result = value;
    return value != nullptr;
  }

  // PersistentPrefStore:
  void SetValue(std::string_view key, base::Value value) override {
    values_.SetValue(key, std::move(value));
  }
  void RemoveValue(std::string_view key) override { values_.RemoveValue(key); }
  bool GetMutableValue(std::string_view key, base::Value** result) override {
    // The pointer leads into values_, so a change made through it takes effect without a
    // SetValue() call.
    base::Value* value = values_.GetMutableValue(key);
    if (result)
      *result = value;
    return value != nullptr;
  }
  void ReportValueChanged(std::string_view key) override {}
  // No file lies behind this store: reading succeeds at once, the store counts as initialized from
  // the start and there is nothing to commit.
  PrefReadError ReadPrefs() override { return PREF_READ_ERROR_NONE; }
  PrefReadError GetReadError() const override { return PREF_READ_ERROR_NONE; }
  bool IsInitializationComplete() const override { return true; }
  void CommitPendingWrite() override {}

 private:
  PrefValueMap values_;
};

// Registers one preference again under the same path, default and flags. The registry has a
// separate method for each type, so the default value's own type picks the call.
void CopyRegistration(const std::string& path,
                      const base::Value& value,
                      uint32_t flags,
                      user_prefs::PrefRegistrySyncable* registry) {
  switch (value.type()) {
    case base::Value::Type::BOOLEAN:
      registry->RegisterBooleanPref(path, value.GetBool(), flags);
      break;
    case base::Value::Type::INTEGER:
      registry->RegisterIntegerPref(path, value.GetInt(), flags);
      break;
    case base::Value::Type::DOUBLE:
      registry->RegisterDoublePref(path, value.GetDouble(), flags);
      break;
    case base::Value::Type::STRING:
      registry->RegisterStringPref(path, value.GetString(), flags);
      break;
    case base::Value::Type::LIST:
      // Lists and dictionaries are not implicitly copyable; Clone() gives the new registry its own
      // copy and leaves the original's default intact.
      registry->RegisterListPref(path, value.GetList().Clone(), flags);
      break;
    case base::Value::Type::DICT:
      registry->RegisterDictionaryPref(path, value.GetDict().Clone(), flags);
      break;
    // A default of another type, such as NONE or BINARY, gets no registration in the copy.
    default:
      break;
  }
}

}  // namespace

// The registry is copied during construction, so |real_profile| must already have its preferences.
OffTheRecordProfileImpl::OffTheRecordProfileImpl(Profile* real_profile)
    : profile_(real_profile),
      prefs_(CreateOffTheRecordPrefs(real_profile->GetPrefs())) {}

OffTheRecordProfileImpl::~OffTheRecordProfileImpl() {
  // Members are destroyed after this body, so services can still use prefs_ while they shut down.
  BrowserContextDependencyManager::GetInstance()->DestroyBrowserContextServices(
      this);
}

// static
std::unique_ptr<sync_preferences::PrefServiceSyncable>
OffTheRecordProfileImpl::CreateOffTheRecordPrefs(PrefService* original) {
  auto registry = std::make_unique<user_prefs::PrefRegistrySyncable>();
  const PrefRegistry* original_registry = original->DeprecatedGetPrefRegistry();
  // Walks the defaults, not the current values: if the user changed a setting in the original
  // profile, this one still starts from the registered default.
  for (const auto& [path, value] : original_registry->defaults()) {
    CopyRegistration(path, value, original_registry->GetRegistrationFlags(path),
                     registry.get());
  }
  return std::make_unique<sync_preferences::PrefServiceSyncable>(
      std::move(registry), std::make_unique<InMemoryPrefStore>(),
      /*managed_prefs=*/nullptr);
}

base::FilePath OffTheRecordProfileImpl::GetPath() const {
  // Both profiles report the same directory, so a path alone does not tell them apart.
  return profile_->GetPath();
}

PrefService* OffTheRecordProfileImpl::GetPrefs() {
  return prefs_.get();
}

const PrefService* OffTheRecordProfileImpl::GetPrefs() const {
  return prefs_.get();
}

bool OffTheRecordProfileImpl::IsOffTheRecord() const {
  return true;
}

Profile* OffTheRecordProfileImpl::GetOriginalProfile() {
  return profile_;
}

Profile* OffTheRecordProfileImpl::GetPrimaryOTRProfile(bool create_if_needed) {
  // This object is itself the primary off-the-record profile, so there is nothing to create and
  // |create_if_needed| has no effect.
  return this;
}

bool OffTheRecordProfileImpl::HasPrimaryOTRProfile() {
  return true;
}

bool OffTheRecordProfileImpl::IsNewProfile() const {
  return profile_->IsNewProfile();
}

bool OffTheRecordProfileImpl::IsGuestSession() const {
  // True for a guest's off-the-record profile, which keeps IsIncognitoProfile() false for it.
  return profile_->IsGuestSession();
}

bool OffTheRecordProfileImpl::IsSystemProfile() const {
  return profile_->IsSystemProfile();
}
