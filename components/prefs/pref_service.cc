/*
 * Answers reads by layering three sources: a managed value wins over the user's value, which wins
 * over the registered default. The registry decides which paths exist and, through the default,
 * which type each has; values of another type are skipped when read and refused when set. Typed
 * getters go through GetValueOfType, and setters through SetUserPrefValue, which changes the user
 * store alone. The user store is loaded by the constructor if needed and committed by the
 * destructor.
 */
#include "components/prefs/pref_service.h"

#include <utility>

#include "base/logging.h"

namespace {

// A static, so that GetValue can return a reference that outlives the call. Registration refuses
// none defaults, so a none result stands for an unregistered path.
const base::Value& NoneValue() {
  static const base::Value value;
  return value;
}

}  // namespace

PrefService::Preference::Preference(const PrefService* service,
                                    std::string name,
                                    base::Value::Type type)
    : service_(service), name_(std::move(name)), type_(type) {}

const base::Value* PrefService::Preference::GetValue() const {
  return service_->GetEffectiveValue(name_);
}

bool PrefService::Preference::IsManaged() const {
  return service_->GetManagedValue(name_) != nullptr;
}

bool PrefService::Preference::HasUserSetting() const {
  // Also true while a managed value hides the user's value.
  return service_->GetUserPrefValue(name_) != nullptr;
}

bool PrefService::Preference::IsDefaultValue() const {
  // Asks where the value comes from, not what it is: a user value equal to the default makes this
  // false.
  return !IsManaged() && !HasUserSetting();
}

bool PrefService::Preference::IsUserModifiable() const {
  return !IsManaged();
}

uint32_t PrefService::Preference::registration_flags() const {
  return service_->registry_->GetRegistrationFlags(name_);
}

PrefService::PrefService(std::unique_ptr<PrefRegistry> registry,
                         std::unique_ptr<PersistentPrefStore> user_prefs,
                         std::unique_ptr<PrefStore> managed_prefs)
    : registry_(std::move(registry)),
      user_prefs_(std::move(user_prefs)),
      managed_prefs_(std::move(managed_prefs)) {
  // The registry and the user store are required; managed_prefs may be null, which GetStoreValue
  // treats as having no values.
  CHECK(registry_);
  CHECK(user_prefs_);
  // A store that is already loaded is not read again, because a second read could discard changes
  // it has not written yet.
  if (!user_prefs_->IsInitializationComplete())
    user_prefs_->ReadPrefs();
}

PrefService::~PrefService() {
  CommitPendingWrite();
}

const PrefService::Preference* PrefService::FindPreference(
    std::string_view path) const {
  auto it = preferences_.find(path);
  if (it != preferences_.end())
    return it->second.get();
  const base::Value* default_value = registry_->GetDefaultValue(path);
  if (!default_value)
    return nullptr;
  // Created on first request and kept, so repeated calls return the same pointer. The object holds
  // no value of its own; it asks the service each time and so follows later changes.
  auto pref = std::make_unique<Preference>(this, std::string(path),
                                           default_value->type());
  return preferences_.emplace(std::string(path), std::move(pref))
      .first->second.get();
}

bool PrefService::GetBoolean(std::string_view path) const {
  const base::Value* value = GetValueOfType(path, base::Value::Type::BOOLEAN);
  // An unregistered path or one of another type reads as false, just like a stored false; the
  // other typed getters likewise fall back to 0 or an empty value.
  return value && value->GetBool();
}

int PrefService::GetInteger(std::string_view path) const {
  const base::Value* value = GetValueOfType(path, base::Value::Type::INTEGER);
  return value ? value->GetInt() : 0;
}

double PrefService::GetDouble(std::string_view path) const {
  const base::Value* value = GetValueOfType(path, base::Value::Type::DOUBLE);
  return value ? value->GetDouble() : 0.0;
}

const std::string& PrefService::GetString(std::string_view path) const {
  // Static because the function returns a reference. Otherwise the reference points into a store
  // or the registry, so do not hold it across a change to the preference.
  static const std::string empty;
  const base::Value* value = GetValueOfType(path, base::Value::Type::STRING);
  return value ? value->GetString() : empty;
}

const base::Value::List& PrefService::GetList(std::string_view path) const {
  static const base::Value::List empty;
  const base::Value* value = GetValueOfType(path, base::Value::Type::LIST);
  return value ? value->GetList() : empty;
}

const base::Value::Dict& PrefService::GetDict(std::string_view path) const {
  static const base::Value::Dict empty;
  const base::Value* value = GetValueOfType(path, base::Value::Type::DICT);
  return value ? value->GetDict() : empty;
}

const base::Value& PrefService::GetValue(std::string_view path) const {
  const base::Value* value = GetEffectiveValue(path);
  if (!value) {
    LOG(ERROR) << "Trying to read an unregistered pref: " << path;
    return NoneValue();
  }
  return *value;
}

void PrefService::Set(std::string_view path, const base::Value& value) {
  // Cloned because the store takes ownership of its value while the caller keeps the original.
  SetUserPrefValue(path, value.Clone());
}

void PrefService::SetBoolean(std::string_view path, bool value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetInteger(std::string_view path, int value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetDouble(std::string_view path, double value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetString(std::string_view path, std::string_view value) {
  SetUserPrefValue(path, base::Value(value));
}

void PrefService::SetList(std::string_view path, base::Value::List value) {
  SetUserPrefValue(path, base::Value(std::move(value)));
}

void PrefService::SetDict(std::string_view path, base::Value::Dict value) {
  SetUserPrefValue(path, base::Value(std::move(value)));
}

void PrefService::ClearPref(std::string_view path) {
  if (!registry_->IsRegistered(path)) {
    LOG(ERROR) << "Trying to clear an unregistered pref: " << path;
    return;
  }
  // Reads then fall through to the default, unless a managed value applies.
  user_prefs_->RemoveValue(path);
}

bool PrefService::HasPrefPath(std::string_view path) const {
  return GetUserPrefValue(path) != nullptr;
}

bool PrefService::IsManagedPreference(std::string_view path) const {
  return GetManagedValue(path) != nullptr;
}

bool PrefService::IsUserModifiablePreference(std::string_view path) const {
  // An unregistered path has no managed value either, so it needs its own test to give false.
  return registry_->IsRegistered(path) && !IsManagedPreference(path);
}

const base::Value* PrefService::GetUserPrefValue(std::string_view path) const {
  return GetStoreValue(user_prefs_.get(), path);
}

const base::Value* PrefService::GetDefaultPrefValue(
    std::string_view path) const {
  return registry_->GetDefaultValue(path);
}

PrefService::PrefInitializationStatus PrefService::GetInitializationStatus()
    const {
  if (!user_prefs_->IsInitializationComplete())
    return INITIALIZATION_STATUS_WAITING;
  switch (user_prefs_->GetReadError()) {
    case PersistentPrefStore::PREF_READ_ERROR_NONE:
      return INITIALIZATION_STATUS_SUCCESS;
    case PersistentPrefStore::PREF_READ_ERROR_NO_FILE:
      return INITIALIZATION_STATUS_CREATED_NEW_PREF_STORE;
    // Covers broken and unreadable files alike; the service still works, starting from the
    // defaults.
    default:
      return INITIALIZATION_STATUS_ERROR;
  }
}

void PrefService::CommitPendingWrite() {
  user_prefs_->CommitPendingWrite();
}

const base::Value* PrefService::GetStoreValue(const PrefStore* store,
                                              std::string_view path) const {
  const base::Value* default_value = registry_->GetDefaultValue(path);
  const base::Value* value = nullptr;
  // Checks the registry first, so a path found in the file but not registered counts as absent.
  if (!default_value || !store || !store->GetValue(path, &value) || !value)
    return nullptr;
  // A mismatch counts as no value, so the next layer is used: a stored string "4" for an integer
  // preference with default 4 gives the default 4, with the error logged. The stored value itself
  // is left in place.
  if (value->type() != default_value->type()) {
    LOG(ERROR) << "Ignoring the stored value of pref " << path << ": expected "
               << default_value->type() << ", found " << value->type();
    return nullptr;
  }
  return value;
}

const base::Value* PrefService::GetManagedValue(std::string_view path) const {
  return GetStoreValue(managed_prefs_.get(), path);
}

const base::Value* PrefService::GetEffectiveValue(std::string_view path) const {
  if (const base::Value* managed = GetManagedValue(path))
    return managed;
  if (const base::Value* user = GetUserPrefValue(path))
    return user;
  // Null just for an unregistered path, since a registered one has a default.
  return registry_->GetDefaultValue(path);
}

const base::Value* PrefService::GetValueOfType(std::string_view path,
                                               base::Value::Type type) const {
  const base::Value* value = GetEffectiveValue(path);
  if (!value) {
    LOG(ERROR) << "Trying to read an unregistered pref: " << path;
    return nullptr;
  }
  // Stored values were already matched against the default's type, so a mismatch here means that
  // the caller used the wrong getter for this preference.
  if (value->type() != type) {
    LOG(ERROR) << "Pref " << path << " is " << value->type() << ", not "
               << type;
    return nullptr;
  }
  return value;
}

void PrefService::SetUserPrefValue(std::string_view path, base::Value value) {
  const base::Value* default_value = registry_->GetDefaultValue(path);
  if (!default_value) {
    LOG(ERROR) << "Trying to write an unregistered pref: " << path;
    return;
  }
  // No conversion takes place: SetInteger on a DOUBLE preference is refused and the old value
  // stays.
  if (value.type() != default_value->type()) {
    LOG(ERROR) << "Trying to set pref " << path << " of type "
               << default_value->type() << " to a value of type "
               << value.type();
    return;
  }
  // A managed preference is not refused here. The user's value is stored but stays hidden as long
  // as a managed value exists.
  user_prefs_->SetValue(path, std::move(value));
}
