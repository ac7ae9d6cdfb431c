// Local servers on 127.0.0.1 for tests of HTTP clients: an HTTPS (or plain
// HTTP) server with settable answers and a log of what it received, and raw
// TCP servers that give no HTTP answer at all.
#ifndef BASE_UTIL_VORQ_TEST_HTTPS_TEST_SERVER_H_
#define BASE_UTIL_VORQ_TEST_HTTPS_TEST_SERVER_H_

#include <httplib.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Utils::test {

class HttpsTestServer {
 public:
  // The server certificate, from testing/data/certs. All but kWrongHost name
  // localhost and 127.0.0.1; kOk, kWrongHost and kExpired are signed by the
  // test root that the test main trusts. kPlainHttp serves without TLS.
  enum class Cert { kOk, kWrongHost, kExpired, kSelfSigned, kPlainHttp };

  struct Reply {
    int status = 200;
    std::string body;
    std::string content_type = "text/plain";
    // Sends |body| gzip-compressed with "Content-Encoding: gzip".
    bool gzip = false;
    // Extra response headers, e.g. "Location".
    httplib::Headers headers;
  };

  struct Request {
    std::string method;
    std::string target;  // Path with query, as received.
    httplib::Headers headers;
    std::string body;

    std::string header(const std::string& name) const;
    size_t header_count(const std::string& name) const;
  };

  explicit HttpsTestServer(Cert cert = Cert::kOk);
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;
  ~HttpsTestServer();

  // Listens on a free port of 127.0.0.1 in its own thread. Returns false when
  // the server cannot start.
  bool Start();
  void Stop();

  int port() const { return port_; }
  // "https://127.0.0.1:PORT" ("http://" for kPlainHttp).
  std::string base_url() const;
  // "https://localhost:PORT".
  std::string localhost_url() const;

  // Answer for |path| (without query), for any method; may be called while
  // the server runs. Paths without a reply get 404.
  void SetReply(const std::string& path, Reply reply);

  std::vector<Request> requests() const;
  size_t request_count() const;
  void ClearRequests();

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);

  const Cert cert_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex lock_;
  std::map<std::string, Reply> replies_;
  std::vector<Request> requests_;
};

// A plain answer with |status| and |body|.
HttpsTestServer::Reply Answer(int status, std::string body = std::string());

// A loopback port that refuses connections: bound for the life of the
// process and never listening, so no other server can take it.
int ClosedLoopbackPort();
// "https://127.0.0.1:PORT" on such a port.
std::string ClosedLoopbackUrl();

// A TCP server on 127.0.0.1 that gives no HTTP answer: it accepts each
// connection and closes it at once, or first sends bytes that are neither TLS
// nor HTTP.
class NoAnswerServer {
 public:
  enum class Mode { kAcceptAndClose, kGarbage };

  explicit NoAnswerServer(Mode mode);
  NoAnswerServer(const NoAnswerServer&) = delete;
  NoAnswerServer& operator=(const NoAnswerServer&) = delete;
  ~NoAnswerServer();

  // Returns false when no socket could be bound.
  bool Start();
  void Stop();

  int port() const { return port_; }
  size_t accepted() const { return accepted_.load(); }

 private:
  void Run();

  const Mode mode_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> accepted_{0};
  std::thread thread_;
};

}  // namespace Utils::test

#endif  // BASE_UTIL_VORQ_TEST_HTTPS_TEST_SERVER_H_
