/*
 * Tests PathService lookups through overrides, a registered provider and ScopedPathOverride. The
 * tables are shared by the whole process, so the tests use separate keys and take back the
 * overrides they set.
 */
#include "base/path_service.h"

#include <sys/stat.h>

#include "base/test/scoped_path_override.h"
#include "chrome/common/chrome_paths.h"
#include "gtest/gtest.h"

namespace base {
namespace {

// False for a missing path too, so it can show that a directory is gone.
bool IsDirectory(const FilePath& path) {
  struct stat info;
  return stat(path.value().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Must be a key that no provider answers, as the first test expects Get() to fail without an
// override.
constexpr int kTestKey = chrome::PATH_END + 50;

TEST(PathServiceTest, OverrideAndRemove) {
  FilePath path;
  EXPECT_FALSE(PathService::Get(kTestKey, &path));
  EXPECT_FALSE(PathService::Override(kTestKey, FilePath()));
  EXPECT_TRUE(PathService::Override(kTestKey, FilePath("/x/y")));
  EXPECT_TRUE(PathService::Get(kTestKey, &path));
  EXPECT_EQ(path, FilePath("/x/y"));
  EXPECT_TRUE(PathService::RemoveOverrideForTests(kTestKey));
  EXPECT_FALSE(PathService::RemoveOverrideForTests(kTestKey));
  EXPECT_FALSE(PathService::Get(kTestKey, &path));
}

TEST(PathServiceTest, ProviderAnswersItsRangeUnlessOverridden) {
  // Kept apart from kTestKey because a provider cannot be unregistered and goes on answering after
  // this test.
  constexpr int kStart = kTestKey + 100;
  PathService::RegisterProvider(
      [](int key, FilePath* result) {
        *result = FilePath("/provided/" + std::to_string(key - kStart));
        return true;
      },
      kStart, kStart + 2);
  FilePath path;
  EXPECT_TRUE(PathService::Get(kStart + 1, &path));
  EXPECT_EQ(path, FilePath("/provided/1"));
  // The end of the range is exclusive: only kStart and kStart + 1 belong to the provider.
  EXPECT_FALSE(PathService::Get(kStart + 2, &path));
  ScopedPathOverride override(kStart, FilePath("/over"));
  EXPECT_TRUE(PathService::Get(kStart, &path));
  EXPECT_EQ(path, FilePath("/over"));
}

TEST(PathServiceTest, ScopedOverrideMakesTempDirAndRestores) {
  FilePath temp_dir;
  {
    ScopedPathOverride outer(chrome::DIR_USER_DATA, FilePath("/outer"));
    {
      // Given no path, the override creates a temporary directory and points the key at it.
      ScopedPathOverride inner(chrome::DIR_USER_DATA);
      ASSERT_TRUE(PathService::Get(chrome::DIR_USER_DATA, &temp_dir));
      EXPECT_EQ(temp_dir, inner.path());
      EXPECT_TRUE(IsDirectory(temp_dir));
      // Leaves a file behind, so the check after the scope covers the deletion of a directory that
      // is not empty.
      FILE* file = fopen(temp_dir.Append("config.ini").value().c_str(), "w");
      ASSERT_TRUE(file);
      fclose(file);
    }
    EXPECT_FALSE(IsDirectory(temp_dir));
    FilePath path;
    EXPECT_TRUE(PathService::Get(chrome::DIR_USER_DATA, &path));
    // The inner override put back the outer one instead of just removing its own.
    EXPECT_EQ(path, FilePath("/outer"));
  }
  EXPECT_FALSE(PathService::IsOverriddenForTesting(chrome::DIR_USER_DATA));
}

}  // namespace
}  // namespace base
