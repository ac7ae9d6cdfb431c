// One browser process per user-data directory.
#ifndef CHROME_BROWSER_PROCESS_SINGLETON_H_
#define CHROME_BROWSER_PROCESS_SINGLETON_H_

#include "base/files/file_path.h"

// The lock file in the user-data directory.
inline constexpr char kSingletonLockFilename[] = "SingletonLock";

// Holds an exclusive lock (flock) on the directory's lock file while it
// lives. The lock belongs to the open file, so it goes with the process
// however the process ends: a killed run never blocks the next one. The file
// itself stays, since removing it would let a third process lock a new file
// while a second still waits on the old one.
class ProcessSingleton {
 public:
  enum Result {
    LOCKED,  // This process owns the directory.
    IN_USE,  // Another process holds the lock.
    ERROR,   // The lock file cannot be opened or locked; see error().
  };

  explicit ProcessSingleton(const base::FilePath& user_data_dir);
  ProcessSingleton(const ProcessSingleton&) = delete;
  ProcessSingleton& operator=(const ProcessSingleton&) = delete;
  ~ProcessSingleton();

  // Takes the lock without waiting. Makes the lock file when there is none
  // and changes nothing else.
  Result Lock();

  // The errno of the failure after ERROR.
  int error() const { return error_; }
  const base::FilePath& lock_path() const { return lock_path_; }

 private:
  const base::FilePath lock_path_;
  int fd_ = -1;
  int error_ = 0;
};

#endif  // CHROME_BROWSER_PROCESS_SINGLETON_H_
