/*
 * Exercises the file helpers, ScopedTempDir and ImportantFileWriter against the real file system.
 * The fixtures give each test its own temporary directory, in which Path() names entries. The
 * writer tests provoke failures through a missing directory, permissions, a size limit and
 * SIGKILL, then check two things: what the target holds and how many entries are left beside it.
 */
#include "base/files/file_util.h"

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <string>

#include "base/files/important_file_writer.h"
#include "base/files/scoped_temp_dir.h"
#include "gtest/gtest.h"

namespace base {
namespace {

class FileUtilTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so tests may rely on the directory.
  void SetUp() override { ASSERT_TRUE(temp_dir_.CreateUniqueTempDir()); }
  FilePath Path(std::string_view name) const {
    return temp_dir_.GetPath().Append(name);
  }

  ScopedTempDir temp_dir_;
};

TEST_F(FileUtilTest, WriteAndRead) {
  const FilePath file = Path("f");
  EXPECT_FALSE(PathExists(file));
  std::string data(100000, 'x');
  // An embedded NUL shows that content is handled by length and not as a C string.
  data[5] = '\0';
  ASSERT_TRUE(WriteFile(file, data));
  EXPECT_TRUE(PathExists(file));
  EXPECT_FALSE(DirectoryExists(file));
  std::string read;
  ASSERT_TRUE(ReadFileToString(file, &read));
  EXPECT_EQ(read, data);
  int64_t size = 0;
  ASSERT_TRUE(GetFileSize(file, &size));
  EXPECT_EQ(size, 100000);
  EXPECT_TRUE(ReadFileToString(file, nullptr));

  // Truncates.
  ASSERT_TRUE(WriteFile(file, "ab"));
  ASSERT_TRUE(ReadFileToString(file, &read));
  EXPECT_EQ(read, "ab");
  ASSERT_TRUE(WriteFile(file, ""));
  ASSERT_TRUE(ReadFileToString(file, &read));
  EXPECT_EQ(read, "");
}

TEST_F(FileUtilTest, ReadWithMaxSize) {
  const FilePath file = Path("f");
  ASSERT_TRUE(WriteFile(file, "abcdef"));
  std::string read;
  EXPECT_TRUE(ReadFileToStringWithMaxSize(file, &read, 6));
  EXPECT_EQ(read, "abcdef");
  EXPECT_FALSE(ReadFileToStringWithMaxSize(file, &read, 4));
  EXPECT_EQ(read, "abcd");
  // Even with a limit of 0 one byte is read, which is how the excess is noticed; it is then cut
  // off again.
  EXPECT_FALSE(ReadFileToStringWithMaxSize(file, &read, 0));
  EXPECT_EQ(read, "");
}

TEST_F(FileUtilTest, ReadsFilesWithoutSize) {
  std::string read;
  // Files in /proc report size 0, so this takes the path where the read buffer has to grow.
  ASSERT_TRUE(ReadFileToString(FilePath("/proc/self/status"), &read));
  EXPECT_NE(read.find("Name:"), std::string::npos);
}

TEST_F(FileUtilTest, ReadFailures) {
  // Old content shows that a failed read clears the string.
  std::string read = "stale";
  EXPECT_FALSE(ReadFileToString(Path("missing"), &read));
  EXPECT_EQ(read, "");
  EXPECT_FALSE(ReadFileToString(temp_dir_.GetPath(), &read));
  // WriteFile() does not create missing parent directories.
  EXPECT_FALSE(WriteFile(Path("missing/f"), "x"));
  int64_t size;
  EXPECT_FALSE(GetFileSize(Path("missing"), &size));
}

// State files are read only when regular and small; nothing else is waited
// on or read without end.
TEST_F(FileUtilTest, ReadRegularFileWithMaxSize) {
  ASSERT_TRUE(WriteFile(Path("regular"), "abcdef"));
  ASSERT_TRUE(WriteFile(Path("empty"), ""));
  ASSERT_EQ(
      symlink(Path("regular").value().c_str(), Path("link").value().c_str()),
      0);
  // Reading this device would never reach an end, so it must be refused by its type, which stat()
  // finds through the link.
  ASSERT_EQ(symlink("/dev/zero", Path("device").value().c_str()), 0);
  ASSERT_EQ(symlink(Path("missing").value().c_str(),
                    Path("dangling").value().c_str()),
            0);
  // Nobody writes to it: opening it for reading would block.
  ASSERT_EQ(mkfifo(Path("fifo").value().c_str(), 0600), 0);
  ASSERT_TRUE(CreateDirectory(Path("dir")));
  const struct {
    const char* name;
    size_t max_size;
    int error;  // 0: read.
  } kCases[] = {
      {"regular", 6, 0},    {"regular", 5, EFBIG},    {"empty", 0, 0},
      {"link", 100, 0},     {"device", 100, EINVAL},  {"fifo", 100, EINVAL},
      {"dir", 100, EISDIR}, {"missing", 100, ENOENT}, {"dangling", 100, ENOENT},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.max_size);
    std::string read = "stale";
    // No errno value is -1, so a failure that leaves error unset would be noticed.
    int error = -1;
    EXPECT_EQ(ReadRegularFileToStringWithMaxSize(Path(c.name), &read,
                                                 c.max_size, &error),
              c.error == 0);
    if (c.error == 0) {
      // Covers all the readable cases: a limit of 0 expects "" for the empty file, while 6 and 100
      // expect the whole "abcdef".
      EXPECT_EQ(read, std::string("abcdef").substr(0, c.max_size));
    } else {
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(read, "");
    }
  }
  // A read error (here EIO: nothing is mapped at address 0) fails too.
  int error = 0;
  // This file passes the type and size checks, so the failure comes from read() itself. It also
  // covers a null contents pointer.
  EXPECT_FALSE(ReadRegularFileToStringWithMaxSize(FilePath("/proc/self/mem"),
                                                  nullptr, 100, &error));
  EXPECT_EQ(error, EIO);
}

TEST_F(FileUtilTest, CreateAndDeleteDirectories) {
  const FilePath deep = Path("a/b/c");
  ASSERT_TRUE(CreateDirectory(deep));
  EXPECT_TRUE(DirectoryExists(deep));
  EXPECT_TRUE(CreateDirectory(deep));
  ASSERT_TRUE(WriteFile(deep.Append("f"), "x"));
  // mkdir() reports EEXIST here, but what exists is a file, so the call still fails.
  EXPECT_FALSE(CreateDirectory(deep.Append("f")));
  // Fails one level up: the recursion cannot make a directory of "f" and stops before trying "g".
  EXPECT_FALSE(CreateDirectory(deep.Append("f/g")));
  // The link points back at the directory that contains "a". If deletion followed it, the whole
  // temporary directory would be emptied.
  ASSERT_EQ(symlink(temp_dir_.GetPath().value().c_str(),
                    Path("a/link").value().c_str()),
            0);

  EXPECT_FALSE(DeleteFile(Path("a")));  // Not empty.
  EXPECT_TRUE(DeleteFile(deep.Append("f")));
  EXPECT_FALSE(PathExists(deep.Append("f")));
  // Deleting the same file again succeeds, since a missing path counts as deleted.
  EXPECT_TRUE(DeleteFile(deep.Append("f")));
  EXPECT_TRUE(DeleteFile(deep));

  ASSERT_TRUE(WriteFile(Path("a/b/g"), "x"));
  EXPECT_TRUE(DeletePathRecursively(Path("a")));
  EXPECT_FALSE(PathExists(Path("a")));
  EXPECT_TRUE(DirectoryExists(temp_dir_.GetPath()));  // Link not followed.
  EXPECT_TRUE(DeletePathRecursively(Path("a")));
}

TEST_F(FileUtilTest, TemporaryDirectories) {
  FilePath first, second;
  ASSERT_TRUE(CreateTemporaryDirInDir(temp_dir_.GetPath(), "pre", &first));
  ASSERT_TRUE(CreateTemporaryDirInDir(temp_dir_.GetPath(), "pre", &second));
  EXPECT_NE(first, second);
  EXPECT_EQ(first.DirName(), temp_dir_.GetPath());
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(first.BaseName().value().rfind("pre", 0), 0u);
  EXPECT_TRUE(DirectoryExists(first));
  EXPECT_FALSE(CreateTemporaryDirInDir(Path("missing"), "pre", &first));

  FilePath tmp;
  ASSERT_TRUE(GetTempDir(&tmp));
  EXPECT_TRUE(DirectoryExists(tmp));
}

TEST(ScopedTempDirTest, DeletesOnDestruction) {
  FilePath path;
  {
    ScopedTempDir dir;
    EXPECT_FALSE(dir.IsValid());
    ASSERT_TRUE(dir.CreateUniqueTempDir());
    path = dir.GetPath();
    // Nested content shows that destruction removes a whole tree and not just an empty directory.
    ASSERT_TRUE(CreateDirectory(path.Append("x/y")));
    ASSERT_TRUE(WriteFile(path.Append("x/y/z"), "data"));
  }
  EXPECT_FALSE(PathExists(path));

  ScopedTempDir outer;
  ASSERT_TRUE(outer.CreateUniqueTempDir());
  ScopedTempDir inner;
  ASSERT_TRUE(inner.CreateUniqueTempDirUnderPath(outer.GetPath()));
  EXPECT_EQ(inner.GetPath().DirName(), outer.GetPath());
  ASSERT_TRUE(inner.Delete());
  EXPECT_FALSE(inner.IsValid());
  // After Delete() the same object can be given a new directory.
  ASSERT_TRUE(inner.CreateUniqueTempDirUnderPath(outer.GetPath()));
  // Take() leaves the directory in place and inner free for another attempt. The directory lies
  // under outer, so it goes when outer is deleted.
  const FilePath kept = inner.Take();
  EXPECT_TRUE(DirectoryExists(kept));
  EXPECT_FALSE(
      inner.CreateUniqueTempDirUnderPath(outer.GetPath().Append("no")));
}

// Adds an entry count to the fixture, since a leftover temporary file would not show in the
// target's content.
class ImportantFileWriterTest : public FileUtilTest {
 protected:
  // Names in the directory, to see that no temporary file is left.
  size_t EntryCount(const FilePath& dir) const {
    size_t count = 0;
    DIR* handle = opendir(dir.value().c_str());
    while (dirent* entry = readdir(handle)) {
      if (std::string_view(entry->d_name) != "." &&
          std::string_view(entry->d_name) != "..")
        ++count;
    }
    closedir(handle);
    return count;
  }
};

TEST_F(ImportantFileWriterTest, ReplacesContent) {
  const FilePath file = Path("config.ini");
  ASSERT_TRUE(ImportantFileWriter::WriteFileAtomically(file, "first"));
  // The second write has to replace an existing file, not just create one.
  ASSERT_TRUE(ImportantFileWriter::WriteFileAtomically(file, "second"));
  std::string read;
  ASSERT_TRUE(ReadFileToString(file, &read));
  EXPECT_EQ(read, "second");
  EXPECT_EQ(EntryCount(temp_dir_.GetPath()), 1u);
}

TEST_F(ImportantFileWriterTest, FailureLeavesTargetUntouched) {
  // Target directory missing.
  EXPECT_FALSE(
      ImportantFileWriter::WriteFileAtomically(Path("missing/f"), "data"));

  // Target is a directory: the rename fails after the temp file was written.
  const FilePath dir = Path("dir");
  ASSERT_TRUE(CreateDirectory(dir));
  EXPECT_FALSE(ImportantFileWriter::WriteFileAtomically(dir, "data"));
  EXPECT_TRUE(DirectoryExists(dir));
  // The one entry is "dir" itself, so the temporary file was removed after the failed rename.
  EXPECT_EQ(EntryCount(temp_dir_.GetPath()), 1u);

  // Directory not writable (root can write anyway, so only check content).
  const FilePath locked = Path("locked");
  ASSERT_TRUE(CreateDirectory(locked));
  const FilePath file = locked.Append("config.ini");
  ASSERT_TRUE(WriteFile(file, "old"));
  // Without write permission on the directory no new entry can be made in it, even though the file
  // inside stays writable.
  ASSERT_EQ(chmod(locked.value().c_str(), 0500), 0);
  const bool written = ImportantFileWriter::WriteFileAtomically(file, "new");
  std::string read;
  ASSERT_TRUE(ReadFileToString(file, &read));
  EXPECT_EQ(read, written ? "new" : "old");
  if (geteuid() != 0) {
    EXPECT_FALSE(written);
  }
  EXPECT_EQ(EntryCount(locked), 1u);
  // Entries cannot be removed from a directory without write permission, so it is restored for the
  // cleanup.
  ASSERT_EQ(chmod(locked.value().c_str(), 0700), 0);
}

TEST_F(ImportantFileWriterTest, WriteFailureLeavesTargetUntouched) {
  const FilePath file = Path("config.ini");
  ASSERT_TRUE(WriteFile(file, "old"));
  // A file size limit makes the write fail, also for root.
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with an error instead.
  sighandler_t saved_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit limit = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. The 4096 bytes
  // written below are well over it.
  limit.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool written =
      ImportantFileWriter::WriteFileAtomically(file, std::string(4096, 'n'));
  // Limit and handler are restored before the checks, so a failing check cannot leave them in
  // force for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, saved_handler);
  EXPECT_FALSE(written);
  std::string read;
  ASSERT_TRUE(ReadFileToString(file, &read));
  EXPECT_EQ(read, "old");
  EXPECT_EQ(EntryCount(temp_dir_.GetPath()), 1u);
}

// However often a write is killed, the target holds the old or the new
// content, and at most one temporary file remains beside it.
TEST_F(ImportantFileWriterTest, KillsDuringWritesLeaveOneTemporaryFile) {
  const FilePath file = Path("Preferences");
  // Each version is 256 KiB of a single letter, so a truncated or mixed file equals neither.
  const std::string contents[] = {std::string(256 << 10, 'a'),
                                  std::string(256 << 10, 'b')};
  ASSERT_TRUE(ImportantFileWriter::WriteFileAtomically(file, contents[0]));
  for (int round = 0; round < 200; ++round) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Starts with contents[1], which differs from what the target holds at first, and then
      // alternates. The child stays in this loop until it is killed, so it never goes on to run
      // the parent's checks.
      for (size_t n = 1;; ++n)
        ImportantFileWriter::WriteFileAtomically(file, contents[n % 2]);
    }
    // Kills land at varied points of the writes.
    usleep(static_cast<useconds_t>(round * 397 % 5000));
    // The delay stays below 5000 microseconds: round 12 waits 4764, and round 13 wraps around to
    // 161. SIGKILL cannot be caught, so the child has no chance to clean up.
    kill(pid, SIGKILL);
    // Waits until the child is really gone; otherwise it could still change the directory while it
    // is being examined.
    ASSERT_EQ(waitpid(pid, nullptr, 0), pid);
    std::string read;
    ASSERT_TRUE(ReadFileToString(file, &read));
    EXPECT_TRUE(read == contents[0] || read == contents[1]);
    // Two entries are the target and one leftover. If each interrupted write left a file under a
    // new name, the count would climb over the rounds.
    ASSERT_LE(EntryCount(temp_dir_.GetPath()), 2u) << "round " << round;
  }
  // The next write leaves the target alone.
  ASSERT_TRUE(ImportantFileWriter::WriteFileAtomically(file, "last"));
  // A completed write also clears away what a killed one left behind.
  EXPECT_EQ(EntryCount(temp_dir_.GetPath()), 1u);
  EXPECT_FALSE(PathExists(ImportantFileWriter::TempPathFor(file)));
}

}  // namespace
}  // namespace base
