#include <cstdlib>

#include "base/at_exit.h"
#include "gtest/gtest.h"

// The test process trusts the test root certificate through OpenSSL's default
// verify locations; product code keeps using the system's trust anchors.
int main(int argc, char** argv) {
  setenv("SSL_CERT_FILE", VEXO_SOURCE_DIR "/testing/data/certs/root.pem", 1);
  base::AtExitManager at_exit;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
