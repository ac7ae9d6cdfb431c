/*
 * Forwards reads and writes to a PrefValueMap and tracks whether anything awaits a commit. Writes
 * mark the store pending only when the map reports a change, and CommitPendingWrite turns that
 * mark into one counted commit.
 */
#include "components/prefs/testing_pref_store.h"

#include <utility>

TestingPrefStore::TestingPrefStore() = default;

TestingPrefStore::~TestingPrefStore() = default;

bool TestingPrefStore::GetValue(std::string_view key,
                                const base::Value** result) const {
  const base::Value* value = prefs_.GetValue(key);
  if (result)
    *result = value;
  return value != nullptr;
}

void TestingPrefStore::SetValue(std::string_view key, base::Value value) {
  if (prefs_.SetValue(key, std::move(value)))
    pending_write_ = true;
}

void TestingPrefStore::RemoveValue(std::string_view key) {
  if (prefs_.RemoveValue(key))
    pending_write_ = true;
}

bool TestingPrefStore::GetMutableValue(std::string_view key,
                                       base::Value** result) {
  base::Value* value = prefs_.GetMutableValue(key);
  if (result)
    *result = value;
  return value != nullptr;
}

// Edits through GetMutableValue leave no trace in the map, so the caller's report alone marks them
// as pending.
void TestingPrefStore::ReportValueChanged(std::string_view key) {
  pending_write_ = true;
}

PersistentPrefStore::PrefReadError TestingPrefStore::ReadPrefs() {
  initialized_ = true;
  return read_error_;
}

void TestingPrefStore::CommitPendingWrite() {
  if (!pending_write_)
    return;
  pending_write_ = false;
  ++committed_writes_;
}
