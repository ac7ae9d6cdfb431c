// An in-memory persistent pref store for tests.
#ifndef COMPONENTS_PREFS_TESTING_PREF_STORE_H_
#define COMPONENTS_PREFS_TESTING_PREF_STORE_H_

#include <string_view>

#include "base/values.h"
#include "components/prefs/persistent_pref_store.h"
#include "components/prefs/pref_value_map.h"

// Stands in for a store on disk: nothing is written out, and a commit only raises a counter that
// tests can check.
class TestingPrefStore : public PersistentPrefStore {
 public:
  TestingPrefStore();
  TestingPrefStore(const TestingPrefStore&) = delete;
  TestingPrefStore& operator=(const TestingPrefStore&) = delete;
  ~TestingPrefStore() override;

  // PrefStore:
  bool GetValue(std::string_view key,
                const base::Value** result) const override;

  // PersistentPrefStore:
  void SetValue(std::string_view key, base::Value value) override;
  void RemoveValue(std::string_view key) override;
  bool GetMutableValue(std::string_view key, base::Value** result) override;
  // To be called after an edit through GetMutableValue; it marks a write as pending without
  // comparing values.
  void ReportValueChanged(std::string_view key) override;
  // Keeps the values and reports the error set by set_read_error.
  PrefReadError ReadPrefs() override;
  PrefReadError GetReadError() const override { return read_error_; }
  bool IsInitializationComplete() const override { return initialized_; }
  void CommitPendingWrite() override;

  // Set this before ReadPrefs, which returns it; GetReadError gives the new value at once.
  void set_read_error(PrefReadError error) { read_error_ = error; }
  // Whether a change happened since the last CommitPendingWrite.
  bool has_pending_write() const { return pending_write_; }
  // Counts commits that had something pending, not calls: two changes before one commit add 1.
  int committed_writes() const { return committed_writes_; }

 private:
  PrefValueMap prefs_;
  PrefReadError read_error_ = PREF_READ_ERROR_NONE;
  bool initialized_ = false;
  bool pending_write_ = false;
  // Raised only when |pending_write_| was set.
  int committed_writes_ = 0;
};

#endif  // COMPONENTS_PREFS_TESTING_PREF_STORE_H_
