// A pref store that can be changed and is kept somewhere lasting.
#ifndef COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_
#define COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_

#include <string_view>

#include "base/values.h"
#include "components/prefs/pref_store.h"

class PersistentPrefStore : public PrefStore {
 public:
  enum PrefReadError {
    PREF_READ_ERROR_NONE = 0,
    PREF_READ_ERROR_JSON_PARSE,
    PREF_READ_ERROR_JSON_TYPE,
    PREF_READ_ERROR_ACCESS_DENIED,
    PREF_READ_ERROR_FILE_OTHER,
    PREF_READ_ERROR_NO_FILE,
  };

  // |key| is the full dotted path. Setting an equal value changes nothing.
  virtual void SetValue(std::string_view key, base::Value value) = 0;
  virtual void RemoveValue(std::string_view key) = 0;
  // Like GetValue, for changing the value in place; call ReportValueChanged
  // afterwards.
  virtual bool GetMutableValue(std::string_view key, base::Value** result) = 0;
  virtual void ReportValueChanged(std::string_view key) = 0;

  // Loads the stored values, synchronously.
  virtual PrefReadError ReadPrefs() = 0;
  // The result of the last ReadPrefs.
  virtual PrefReadError GetReadError() const = 0;
  virtual bool IsInitializationComplete() const = 0;
  // Writes pending changes now.
  virtual void CommitPendingWrite() = 0;
};

#endif  // COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_
