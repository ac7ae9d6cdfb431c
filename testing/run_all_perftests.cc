#include <cstdlib>

#include "base/at_exit.h"
#include "benchmark/benchmark.h"

// As in the test main: the local HTTPS servers' root is trusted through
// OpenSSL's default verify locations.
int main(int argc, char** argv) {
  setenv("SSL_CERT_FILE", VEXO_SOURCE_DIR "/testing/data/certs/root.pem", 1);
  base::AtExitManager at_exit;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
