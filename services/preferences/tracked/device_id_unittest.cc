/*
 * Checks that GetDeterministicMachineSpecificId() takes the first source in its list that yields
 * an identifier, with small temporary files as the sources. The fixture gives each test a fresh
 * directory, and its helpers return paths in it, either to a file just written or to one left
 * absent. A test passes these paths, in order of preference, to a ScopedMachineIdSourcesForTesting
 * that stays alive while the id is read.
 */
#include "services/preferences/tracked/device_id.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "gtest/gtest.h"

namespace {

class MachineIdTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() replaces the six X's in place, so the template has to be a writable string.
    std::string templ = "/tmp/vexo_device_id.XXXXXX";
    ASSERT_TRUE(mkdtemp(templ.data()));
    dir_ = templ;
  }
  void TearDown() override {
    // rmdir() removes only an empty directory, so each file name that a test writes has to be
    // listed here.
    for (const char* name : {"uuid", "machine-id"})
      unlink((dir_ + "/" + name).c_str());
    rmdir(dir_.c_str());
  }

  base::FilePath Write(const char* name, const std::string& content) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return base::FilePath(path);
  }
  base::FilePath Missing(const char* name) {
    return base::FilePath(dir_ + "/" + name);
  }

  std::string dir_;
};

TEST_F(MachineIdTest, FirstUsableSourceWins) {
  struct Case {
    const char* name;
    const char* hardware;  // null: the file does not exist.
    const char* machine_id;
    MachineIdStatus status;
    const char* id;
  };
  const Case cases[] = {
      {"hardware uuid kept with dashes and case",
       "4C4C4544-0042-3510-8052-b4c04f4b4d32\n", "0123abcd\n",
       MachineIdStatus::SUCCESS, "4C4C4544-0042-3510-8052-b4c04f4b4d32"},
      {"falls back to machine-id", nullptr, "0123abcdef\n",
       MachineIdStatus::SUCCESS, "0123abcdef"},
      {"whitespace-only hardware file skipped", " \n\t\n", "0123abcdef",
       MachineIdStatus::SUCCESS, "0123abcdef"},
      {"empty hardware file skipped", "", "  beef  \r\n",
       MachineIdStatus::SUCCESS, "beef"},
      {"both missing", nullptr, nullptr, MachineIdStatus::FAILURE, ""},
      {"both empty", "", "\n", MachineIdStatus::FAILURE, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The fixture is set up once per test, not per case. Without a new directory, the "uuid" file
    // of the first case would still exist in the second, which needs it missing.
    TearDown();
    SetUp();
    ScopedMachineIdSourcesForTesting sources({
        test.hardware ? Write("uuid", test.hardware) : Missing("uuid"),
        test.machine_id ? Write("machine-id", test.machine_id)
                        : Missing("machine-id"),
    });
    std::string id;
    EXPECT_EQ(GetDeterministicMachineSpecificId(&id), test.status);
    EXPECT_EQ(id, test.id);
  }
}

TEST_F(MachineIdTest, DirectoryIsNotAnIdentifier) {
  // The first path exists but is a directory, and must be passed over like a missing file.
  ScopedMachineIdSourcesForTesting sources(
      {base::FilePath(dir_), Write("machine-id", "cafe")});
  std::string id;
  EXPECT_EQ(GetDeterministicMachineSpecificId(&id), MachineIdStatus::SUCCESS);
  EXPECT_EQ(id, "cafe");
}

}  // namespace
