// HttpPost against a bare library POST of the same body to the same local
// HTTPS server, both verifying the server.
#include <optional>
#include <string>

#include "base/test/scoped_drop_log_lines.h"
#include "base/util_vorq/http.h"
#include "base/util_vorq/test/https_test_server.h"
#include "benchmark/benchmark.h"

namespace {

constexpr char kBody[] =
    "{\"guid\":\"0123456789ABCDEF0123456789ABCDEF\",\"version\":\"1.0.0\"}";

// Started at first use and shared by both benchmarks, so starting it is not part of the timed
// loops. It is never deleted, so no destructor runs for it at exit.
Utils::test::HttpsTestServer& Server() {
  static Utils::test::HttpsTestServer* server = [] {
    auto* s = new Utils::test::HttpsTestServer();
    s->Start();
    Utils::test::HttpsTestServer::Reply reply;
    reply.body = "{}";
    s->SetReply("/report", reply);
    return s;
  }();
  return *server;
}

void BM_CHttpPost(benchmark::State& state) {
  Utils::test::HttpsTestServer& server = Server();
  const std::string url = server.base_url() + "/report";
  std::optional<base::test::ScopedDropLogLines> quiet;
  if (state.range(0) == 0)
    quiet.emplace();
  for (auto _ : state) {
    // Keeps recorded requests from piling up over the iterations. The other benchmark does the
    // same, so the cost falls on both.
    server.ClearRequests();
    Utils::CHttp http;
    std::string response, error;
    // -1 keeps the library's time-outs, which the bare client below uses as well.
    if (http.HttpPost(-1, url, "", kBody, "VexoBench", response, error) != 0)
      state.SkipWithError("request failed");
  }
}
// 0: log lines dropped by a no-op handler; 1: written to stderr.
BENCHMARK(BM_CHttpPost)->Arg(0)->Arg(1)->UseRealTime();

void BM_LibraryPost(benchmark::State& state) {
  Utils::test::HttpsTestServer& server = Server();
  const std::string body = kBody;
  for (auto _ : state) {
    server.ClearRequests();
    // A new client for each request, as in HttpPost(), so both benchmarks pay for connecting and
    // for the TLS handshake.
    httplib::Client client(server.base_url(), std::string(), std::string());
    client.enable_server_certificate_verification(true);
    httplib::Headers headers{{"User-Agent", "VexoBench"}};
    auto result = client.Post("/report", headers, body, "");
    if (!result || result->status != 200)
      state.SkipWithError("request failed");
  }
}
// Wall-clock time, because the calling thread spends part of each request waiting for the server.
BENCHMARK(BM_LibraryPost)->UseRealTime();

}  // namespace
