/*
 * Tests DataPack against real files in a temporary directory. The fixture lays out three small
 * files, one in a subdirectory and one empty. A test then writes an index, or none, and checks
 * what LoadFromPath returns and what the pack holds afterwards.
 */
#include "ui/base/resource/data_pack.h"

#include <string>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_drop_log_lines.h"
#include "gtest/gtest.h"

namespace ui {

namespace {

class DataPackTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    ASSERT_TRUE(base::CreateDirectory(dir_.GetPath().Append("sub")));
    ASSERT_TRUE(base::WriteFile(dir_.GetPath().Append("a.png"), "AAA"));
    ASSERT_TRUE(base::WriteFile(dir_.GetPath().Append("sub/b.png"), "B"));
    ASSERT_TRUE(base::WriteFile(dir_.GetPath().Append("empty"), ""));
  }

  void WriteIndex(const std::string& text) {
    ASSERT_TRUE(base::WriteFile(dir_.GetPath().Append("resources.list"), text));
  }

  base::ScopedTempDir dir_;
  DataPack pack_{k200Percent};
};

TEST_F(DataPackTest, LoadsEveryListedFile) {
  // Ids need no order here; 1 and 65535 are the ends of the range, and the last line has no
  // newline.
  WriteIndex("# comment\n\n7 a.png\n65535 sub/b.png\n1 empty");
  ASSERT_TRUE(pack_.LoadFromPath(dir_.GetPath()));
  EXPECT_EQ(k200Percent, pack_.GetResourceScaleFactor());
  EXPECT_EQ("AAA", pack_.GetStaticMemory(7)->as_string_view());
  EXPECT_EQ("B", pack_.GetStaticMemory(65535)->as_string_view());
  // An empty file is a resource of zero bytes, distinct from the null of an absent id.
  ASSERT_TRUE(pack_.GetStaticMemory(1));
  EXPECT_EQ(0u, pack_.GetStaticMemory(1)->size());
  EXPECT_FALSE(pack_.HasResource(8));
  EXPECT_FALSE(pack_.GetStaticMemory(8));
}

TEST_F(DataPackTest, RejectsABrokenIndexAndHoldsNothing) {
  base::test::ScopedDropLogLines drop_logs;
  // "7  a.png" and "7 a.png\r" pass the path test but name files that do not exist, " a.png" and
  // "a.png\r", so they fail on reading.
  const char* indexes[] = {
      "7 missing.png", "7 a.png\n7 sub/b.png",
      "7a.png",        "7  a.png",
      " 7 a.png",      "07 a.png",
      "0 a.png",       "-7 a.png",
      "65536 a.png",   "99999999999 a.png",
      "x a.png",       "7 /etc/hostname",
      "7 ../a.png",    "7 sub/../a.png",
      "7 ./a.png",     "7 sub//b.png",
      "7 sub/",        "7 ",
      "7 a.png\r",
  };
  for (const char* index : indexes) {
    SCOPED_TRACE(index);
    // What a pack held before a failed load is gone.
    WriteIndex("3 a.png\n");
    ASSERT_TRUE(pack_.LoadFromPath(dir_.GetPath()));
    // The good line comes first, so id 3 has been read when the bad line fails; its absence shows
    // that no partial load is kept.
    WriteIndex(std::string("3 a.png\n") + index + "\n");
    EXPECT_FALSE(pack_.LoadFromPath(dir_.GetPath()));
    EXPECT_FALSE(pack_.HasResource(3));
  }
}

TEST_F(DataPackTest, MissingIndexHoldsNothing) {
  base::test::ScopedDropLogLines drop_logs;
  EXPECT_FALSE(pack_.LoadFromPath(dir_.GetPath()));
}

}  // namespace

}  // namespace ui
