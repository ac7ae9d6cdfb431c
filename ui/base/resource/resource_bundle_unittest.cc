/*
 * Tests how ResourceBundle chooses among data packs. Small packs are written to temporary
 * directories and either added by hand or found through an overridden directory. Lookups through
 * the shared instance then show by their bytes, "one" or "two", which file answered, or "null"
 * when none did.
 */
#include "ui/base/resource/resource_bundle.h"

#include <string>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_drop_log_lines.h"
#include "base/test/scoped_path_override.h"
#include "gtest/gtest.h"
#include "ui/base/ui_base_paths.h"

namespace ui {

namespace {

// Ids that no shipped pack holds.
constexpr int kBoth = 60001;
constexpr int kOnly100 = 60002;
constexpr int kOnly200 = 60003;

// Both files are written each time; index decides which of them the pack offers, and under which
// ids.
void WritePack(const base::FilePath& dir, const std::string& index) {
  ASSERT_TRUE(base::CreateDirectory(dir));
  ASSERT_TRUE(base::WriteFile(dir.Append("x1"), "one"));
  ASSERT_TRUE(base::WriteFile(dir.Append("x2"), "two"));
  ASSERT_TRUE(base::WriteFile(dir.Append("resources.list"), index));
}

std::string Bytes(int id, ResourceScaleFactor scale_factor) {
  scoped_refptr<base::RefCountedMemory> bytes =
      ResourceBundle::GetSharedInstance().LoadDataResourceBytesForScale(
          id, scale_factor);
  return bytes ? std::string(bytes->as_string_view()) : "null";
}

class ResourceBundleDataTest : public testing::Test {
 protected:
  // The shared instance outlives the test, so it is rebuilt to drop the test's packs. This runs
  // after the test body, when a path override local to the body has ended.
  ~ResourceBundleDataTest() override {
    ResourceBundle::InitSharedInstanceWithLocale("en-US");
  }

  base::ScopedTempDir dir_;
};

TEST_F(ResourceBundleDataTest, ScaleFallsBackTo100Percent) {
  ASSERT_TRUE(dir_.CreateUniqueTempDir());
  WritePack(dir_.GetPath().Append("a"), "60001 x1\n60002 x1\n");
  WritePack(dir_.GetPath().Append("b"), "60001 x2\n60003 x2\n");
  ResourceBundle::InitSharedInstanceWithLocale("en-US");
  // Taken after the initialisation, which deletes the instance that an earlier reference would
  // point to.
  ResourceBundle& bundle = ResourceBundle::GetSharedInstance();
  ASSERT_TRUE(
      bundle.AddDataPackFromPath(dir_.GetPath().Append("a"), k100Percent));
  ASSERT_TRUE(
      bundle.AddDataPackFromPath(dir_.GetPath().Append("b"), k200Percent));

  // The fallback goes straight to 100 percent, not to the nearest scale: k300Percent gives "one"
  // for kOnly100, and kOnly200 is "null" at k100Percent. kScaleFactorNone matches no pack and
  // falls back in the same way.
  struct {
    int id;
    ResourceScaleFactor scale_factor;
    const char* expected;
  } cases[] = {
      {kBoth, k100Percent, "one"},      {kBoth, k200Percent, "two"},
      {kOnly100, k200Percent, "one"},   {kOnly100, k300Percent, "one"},
      {kOnly200, k200Percent, "two"},   {kOnly200, k100Percent, "null"},
      {kBoth, kScaleFactorNone, "one"}, {60004, k100Percent, "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.scale_factor);
    EXPECT_EQ(c.expected, Bytes(c.id, c.scale_factor));
  }
  EXPECT_EQ("one",
            std::string(bundle.LoadDataResourceBytes(kBoth)->as_string_view()));
}

TEST_F(ResourceBundleDataTest,
       PacksComeFromTheirDirectoryAndABrokenOneIsLeftOut) {
  base::test::ScopedDropLogLines drop_logs;
  // Has to be in place before the initialisation below, which is when the packs are read.
  base::ScopedPathOverride packs(DIR_RESOURCE_PAKS);
  EXPECT_EQ(packs.path().Append("chrome_200_percent"),
            ResourceBundle::GetDataPackPath(k200Percent));
  WritePack(packs.path().Append("chrome_100_percent"), "60001 x1\n");
  // The second line names a file that does not exist, which refuses the whole pack. kBoth
  // therefore falls back to "one" at 200 percent, although its own line is good, and kOnly200 is
  // not found.
  WritePack(packs.path().Append("chrome_200_percent"),
            "60001 x2\n60003 missing\n");
  ResourceBundle::InitSharedInstanceWithLocale("en-US");
  EXPECT_EQ("one", Bytes(kBoth, k200Percent));
  EXPECT_EQ("null", Bytes(kOnly200, k200Percent));
}

}  // namespace

}  // namespace ui
