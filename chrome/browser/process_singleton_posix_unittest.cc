/*
 * Exercises the lock with several ProcessSingleton objects in one process, covering contention,
 * hand-over to a waiting object and two ways in which opening the lock file fails.
 */
#include "chrome/browser/process_singleton.h"

#include <errno.h>

#include <optional>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "gtest/gtest.h"

namespace {

TEST(ProcessSingletonTest, OneHolderAtATime) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  // The optional lets reset() run the destructor in mid-test, while |second| is still there to
  // take over.
  std::optional<ProcessSingleton> first(std::in_place, dir.GetPath());
  EXPECT_EQ(first->Lock(), ProcessSingleton::LOCKED);
  EXPECT_EQ(first->Lock(), ProcessSingleton::LOCKED);  // Held already.
  EXPECT_EQ(first->lock_path(), dir.GetPath().Append("SingletonLock"));
  EXPECT_TRUE(base::PathExists(first->lock_path()));

  // A lock belongs to its open file, so this holds within one process too.
  ProcessSingleton second(dir.GetPath());
  EXPECT_EQ(second.Lock(), ProcessSingleton::IN_USE);

  // Released with its holder; the file stays.
  first.reset();
  EXPECT_TRUE(base::PathExists(second.lock_path()));
  EXPECT_EQ(second.Lock(), ProcessSingleton::LOCKED);
}

TEST(ProcessSingletonTest, LockFileThatCannotBeOpened) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  // O_CREAT makes the file but not its parent directory, so open() gives ENOENT.
  ProcessSingleton missing_dir(dir.GetPath().Append("missing"));
  EXPECT_EQ(missing_dir.Lock(), ProcessSingleton::ERROR);
  EXPECT_EQ(missing_dir.error(), ENOENT);

  // A directory in the lock file's place cannot be opened for writing, hence EISDIR.
  ASSERT_TRUE(base::CreateDirectory(dir.GetPath().Append("SingletonLock")));
  ProcessSingleton lock_is_dir(dir.GetPath());
  EXPECT_EQ(lock_is_dir.Lock(), ProcessSingleton::ERROR);
  EXPECT_EQ(lock_is_dir.error(), EISDIR);
}

}  // namespace
