// The preferences of a profile or of the browser: registered defaults, the
// user's stored values and the values a policy manages.
#ifndef COMPONENTS_PREFS_PREF_SERVICE_H_
#define COMPONENTS_PREFS_PREF_SERVICE_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/values.h"
#include "components/prefs/persistent_pref_store.h"
#include "components/prefs/pref_registry.h"
#include "components/prefs/pref_store.h"

class PrefService {
 public:
  enum PrefInitializationStatus {
    INITIALIZATION_STATUS_WAITING,
    INITIALIZATION_STATUS_SUCCESS,
    INITIALIZATION_STATUS_CREATED_NEW_PREF_STORE,
    INITIALIZATION_STATUS_ERROR,
  };

  // One registered preference, as this service sees it now.
  class Preference {
   public:
    Preference(const PrefService* service,
               std::string name,
               base::Value::Type type);
    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;

    const std::string& name() const { return name_; }
    // The type of the registered default.
    base::Value::Type GetType() const { return type_; }
    // The value in effect; never null.
    const base::Value* GetValue() const;
    // A policy sets the value.
    bool IsManaged() const;
    // The user store holds a value of the right type.
    bool HasUserSetting() const;
    // The registered default is in effect.
    bool IsDefaultValue() const;
    // The user's value would take effect.
    bool IsUserModifiable() const;
    uint32_t registration_flags() const;

   private:
    const PrefService* const service_;
    const std::string name_;
    const base::Value::Type type_;
  };

  // Reads |user_prefs| at once. |managed_prefs| may be null.
  PrefService(std::unique_ptr<PrefRegistry> registry,
              std::unique_ptr<PersistentPrefStore> user_prefs,
              std::unique_ptr<PrefStore> managed_prefs);
  PrefService(const PrefService&) = delete;
  PrefService& operator=(const PrefService&) = delete;
  // Commits pending writes.
  virtual ~PrefService();

  // Null for a path that is not registered.
  const Preference* FindPreference(std::string_view path) const;

  // Reading a pref that is not registered, or as the wrong type, logs an
  // error and gives false, 0, an empty string, list or dict, or none.
  bool GetBoolean(std::string_view path) const;
  int GetInteger(std::string_view path) const;
  double GetDouble(std::string_view path) const;
  const std::string& GetString(std::string_view path) const;
  const base::Value::List& GetList(std::string_view path) const;
  const base::Value::Dict& GetDict(std::string_view path) const;
  const base::Value& GetValue(std::string_view path) const;

  // Stores a user value, also one equal to the default. Setting a pref that
  // is not registered, or to a value of another type, logs an error and
  // changes nothing. While a policy manages the pref, its value stays in
  // effect.
  void Set(std::string_view path, const base::Value& value);
  void SetBoolean(std::string_view path, bool value);
  void SetInteger(std::string_view path, int value);
  void SetDouble(std::string_view path, double value);
  void SetString(std::string_view path, std::string_view value);
  void SetList(std::string_view path, base::Value::List value);
  void SetDict(std::string_view path, base::Value::Dict value);

  // Removes the user value, so the default applies again.
  void ClearPref(std::string_view path);
  // A user value is stored for |path|.
  bool HasPrefPath(std::string_view path) const;
  bool IsManagedPreference(std::string_view path) const;
  bool IsUserModifiablePreference(std::string_view path) const;
  // Null when no user value (of the registered type) is stored.
  const base::Value* GetUserPrefValue(std::string_view path) const;
  const base::Value* GetDefaultPrefValue(std::string_view path) const;

  PrefInitializationStatus GetInitializationStatus() const;
  void CommitPendingWrite();

  PrefRegistry* DeprecatedGetPrefRegistry() { return registry_.get(); }

 protected:
  PersistentPrefStore* user_pref_store() { return user_prefs_.get(); }
  PrefStore* managed_pref_store() { return managed_prefs_.get(); }

 private:
  // The value of |store| for |path| if it has the registered type, else null.
  const base::Value* GetStoreValue(const PrefStore* store,
                                   std::string_view path) const;
  const base::Value* GetManagedValue(std::string_view path) const;
  // The value in effect; null for a pref that is not registered.
  const base::Value* GetEffectiveValue(std::string_view path) const;
  // Logs and returns null when |path| is not registered or has another type.
  const base::Value* GetValueOfType(std::string_view path,
                                    base::Value::Type type) const;
  void SetUserPrefValue(std::string_view path, base::Value value);

  const std::unique_ptr<PrefRegistry> registry_;
  const std::unique_ptr<PersistentPrefStore> user_prefs_;
  const std::unique_ptr<PrefStore> managed_prefs_;
  // Made on first lookup, since prefs may be registered after construction.
  mutable std::map<std::string, std::unique_ptr<Preference>, std::less<>>
      preferences_;
};

#endif  // COMPONENTS_PREFS_PREF_SERVICE_H_
