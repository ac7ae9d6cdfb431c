#include <cstdlib>
#include <memory>

#include "base/at_exit.h"
#include "gtest/gtest.h"

namespace {

// Each test gets singletons of its own, torn down when it ends, so no test
// sees what an earlier one in the same process left behind.
class SingletonScopePerTest : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    at_exit_ = std::make_unique<base::ShadowingAtExitManager>();
  }
  void OnTestEnd(const testing::TestInfo&) override { at_exit_.reset(); }

 private:
  std::unique_ptr<base::ShadowingAtExitManager> at_exit_;
};

}  // namespace

// The test process trusts the test root certificate through OpenSSL's default
// verify locations; product code keeps using the system's trust anchors.
int main(int argc, char** argv) {
  setenv("SSL_CERT_FILE", VEXO_SOURCE_DIR "/testing/data/certs/root.pem", 1);
  base::AtExitManager at_exit;
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(
      new SingletonScopePerTest);
  return RUN_ALL_TESTS();
}
