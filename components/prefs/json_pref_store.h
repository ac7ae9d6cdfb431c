// A persistent pref store over one JSON file, such as a profile's
// "Preferences": values nest by dotted path ({"a": {"b": 1}} holds "a.b").
#ifndef COMPONENTS_PREFS_JSON_PREF_STORE_H_
#define COMPONENTS_PREFS_JSON_PREF_STORE_H_

#include <memory>
#include <string_view>

#include "base/files/file_path.h"
#include "base/values.h"
#include "components/prefs/persistent_pref_store.h"

class JsonPrefStore : public PersistentPrefStore {
 public:
  explicit JsonPrefStore(const base::FilePath& pref_filename);
  JsonPrefStore(const JsonPrefStore&) = delete;
  JsonPrefStore& operator=(const JsonPrefStore&) = delete;
  // Commits pending writes.
  ~JsonPrefStore() override;

  // PrefStore:
  bool GetValue(std::string_view key,
                const base::Value** result) const override;

  // PersistentPrefStore. Each change is written by CommitPendingWrite or by
  // one task posted to the current sequence, whichever comes first.
  void SetValue(std::string_view key, base::Value value) override;
  void RemoveValue(std::string_view key) override;
  bool GetMutableValue(std::string_view key, base::Value** result) override;
  void ReportValueChanged(std::string_view key) override;
  // A missing file gives PREF_READ_ERROR_NO_FILE, an unreadable or broken one
  // its error; each leaves the store empty. A broken file is left as it is
  // until the first write, which first moves it aside to "<name>.bad"; a
  // file that could not be read is never written over.
  PrefReadError ReadPrefs() override;
  PrefReadError GetReadError() const override { return read_error_; }
  bool IsInitializationComplete() const override { return initialized_; }
  void CommitPendingWrite() override;

  const base::FilePath& path() const { return path_; }
  bool HasPendingWrite() const { return pending_write_; }
  // All values, nested as in the file.
  const base::Value::Dict& values() const { return prefs_; }

 private:
  // Lets a posted write find out whether the store still exists: only the
  // store owns it.
  struct Token {
    JsonPrefStore* store;
  };

  void ScheduleWrite();
  // Whether the file may be replaced now; moves a broken file aside first.
  bool PrepareFileForWrite();

  const base::FilePath path_;
  base::Value::Dict prefs_;
  PrefReadError read_error_ = PREF_READ_ERROR_NONE;
  bool initialized_ = false;
  bool pending_write_ = false;
  bool write_task_posted_ = false;
  std::shared_ptr<Token> token_;
};

#endif  // COMPONENTS_PREFS_JSON_PREF_STORE_H_
