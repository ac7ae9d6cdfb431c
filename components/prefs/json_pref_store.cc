/*
 * Holds the preferences as one nested dictionary in memory and writes it out whole. ReadPrefs
 * fills the dictionary and records how the read went; PrepareFileForWrite later uses that result
 * to decide whether the file may be replaced. A change marks a write as pending and posts at most
 * one task at a time. The task, the destructor and direct callers all go through
 * CommitPendingWrite, which does nothing unless a write is pending. Call ReadPrefs before making
 * changes, since it discards the values in memory.
 */
#include "components/prefs/json_pref_store.h"

#include <cstdio>
#include <string>
#include <utility>

#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/functional/bind.h"
#include "base/json/json_file_value_serializer.h"
#include "base/json/json_writer.h"
#include "base/location.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"

JsonPrefStore::JsonPrefStore(const base::FilePath& pref_filename)
    : path_(pref_filename), token_(std::make_shared<Token>(Token{this})) {}

JsonPrefStore::~JsonPrefStore() {
  // Runs while token_ still exists; a task left in the queue later finds the token gone and does
  // nothing.
  CommitPendingWrite();
}

bool JsonPrefStore::GetValue(std::string_view key,
                             const base::Value** result) const {
  const base::Value* value = prefs_.FindByDottedPath(key);
  if (result)
    *result = value;
  return value != nullptr;
}

void JsonPrefStore::SetValue(std::string_view key, base::Value value) {
  const base::Value* old_value = prefs_.FindByDottedPath(key);
  // An equal value returns early, so setting the same value again causes no disk write.
  if (old_value && *old_value == value)
    return;
  // Fails when an earlier part of the path holds something other than a dictionary: with "a" set
  // to 1, "a.b" cannot be set.
  if (!prefs_.SetByDottedPath(key, std::move(value))) {
    LOG(ERROR) << "Invalid pref path: " << key;
    return;
  }
  ScheduleWrite();
}

void JsonPrefStore::RemoveValue(std::string_view key) {
  if (prefs_.RemoveByDottedPath(key))
    ScheduleWrite();
}

bool JsonPrefStore::GetMutableValue(std::string_view key,
                                    base::Value** result) {
  base::Value* value = prefs_.FindByDottedPath(key);
  if (result)
    *result = value;
  return value != nullptr;
}

void JsonPrefStore::ReportValueChanged(std::string_view key) {
  // Schedules without comparing: a value changed through GetMutableValue is already in prefs_, so
  // there is no old value left to compare with.
  ScheduleWrite();
}

PersistentPrefStore::PrefReadError JsonPrefStore::ReadPrefs() {
  // Cleared before reading, so that the error returns below leave an empty store.
  prefs_ = base::Value::Dict();
  initialized_ = true;
  int error_code = 0;
  std::string error_message;
  std::unique_ptr<base::Value> value =
      JSONFileValueDeserializer(path_).Deserialize(&error_code, &error_message);
  if (!value) {
    switch (error_code) {
      case JSONFileValueDeserializer::JSON_NO_SUCH_FILE:
        read_error_ = PREF_READ_ERROR_NO_FILE;
        break;
      case JSONFileValueDeserializer::JSON_ACCESS_DENIED:
        read_error_ = PREF_READ_ERROR_ACCESS_DENIED;
        LOG(ERROR) << "Cannot read the preferences file " << path_;
        break;
      case JSONFileValueDeserializer::JSON_CANNOT_READ_FILE:
      case JSONFileValueDeserializer::JSON_FILE_LOCKED:
        read_error_ = PREF_READ_ERROR_FILE_OTHER;
        LOG(ERROR) << "Cannot read the preferences file " << path_;
        break;
      default:
        read_error_ = PREF_READ_ERROR_JSON_PARSE;
        LOG(ERROR) << "Broken preferences file " << path_ << ": "
                   << error_message;
        break;
    }
    return read_error_;
  }
  if (!value->is_dict()) {
    LOG(ERROR) << "The preferences file " << path_ << " holds no dictionary";
    read_error_ = PREF_READ_ERROR_JSON_TYPE;
    return read_error_;
  }
  prefs_ = std::move(*value).TakeDict();
  read_error_ = PREF_READ_ERROR_NONE;
  return read_error_;
}

void JsonPrefStore::CommitPendingWrite() {
  if (!pending_write_)
    return;
  pending_write_ = false;
  std::string data;
  if (!base::JSONWriter::WriteWithOptions(prefs_, 0, &data)) {
    LOG(ERROR) << "Cannot serialize the preferences for " << path_;
    return;
  }
  // Comes after serializing, so a failure there leaves the old file in its place.
  if (!PrepareFileForWrite())
    return;
  if (!base::ImportantFileWriter::WriteFileAtomically(path_, data))
    LOG(ERROR) << "Cannot write the preferences file " << path_;
}

bool JsonPrefStore::PrepareFileForWrite() {
  switch (read_error_) {
    case PREF_READ_ERROR_ACCESS_DENIED:
    case PREF_READ_ERROR_FILE_OTHER:
      // The file may hold settings this run never saw.
      LOG(ERROR) << "Not writing over the unread preferences file " << path_;
      return false;
    case PREF_READ_ERROR_JSON_PARSE:
    case PREF_READ_ERROR_JSON_TYPE: {
      // For example "Preferences" becomes "Preferences.bad"; rename replaces a file of that name
      // from an earlier run.
      const base::FilePath bad(path_.value() + ".bad");
      if (rename(path_.value().c_str(), bad.value().c_str()) != 0) {
        LOG(ERROR) << "Cannot move the broken preferences file " << path_
                   << " aside";
        return false;
      }
      // Without this reset, the next write would move the good file just written aside as broken.
      read_error_ = PREF_READ_ERROR_NONE;
      return true;
    }
    default:
      return true;
  }
}

void JsonPrefStore::ScheduleWrite() {
  pending_write_ = true;
  // With no task runner the change just stays pending until CommitPendingWrite or the destructor.
  if (write_task_posted_ || !base::SequencedTaskRunner::HasCurrentDefault())
    return;
  std::weak_ptr<Token> weak_token = token_;
  write_task_posted_ = base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](std::weak_ptr<Token> weak) {
                       std::shared_ptr<Token> token = weak.lock();
                       if (!token)
                         return;
                       // Cleared before the commit so that a later change can post a new task.
                       token->store->write_task_posted_ = false;
                       token->store->CommitPendingWrite();
                     },
                     std::move(weak_token)));
}
