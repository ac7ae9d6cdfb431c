/*
 * Gives HTTP client tests loopback servers that run in threads of their own.
 * HttpsTestServer::Start routes four HTTP methods to Handle, which logs each request and answers
 * from the replies that SetReply stored. The log and the replies are shared between the test and
 * server threads under lock_. NoAnswerServer works on a raw socket instead: Run accepts
 * connections until Stop sets a flag and joins the thread. In both classes port_ is filled in by
 * Start, so URLs and ports are meaningful only after it succeeds.
 */
#include "base/util_vorq/test/https_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <utility>

namespace Utils::test {
namespace {

constexpr char kHost[] = "127.0.0.1";

std::string CertPath(const char* name) {
  return std::string(VEXO_SOURCE_DIR "/testing/data/certs/") + name;
}

// Gives the base name that Start extends to a certificate and key pair, such as "ok" to ok.pem and
// ok.key. Null stands for kPlainHttp and makes Start create a server without TLS.
const char* CertName(HttpsTestServer::Cert cert) {
  switch (cert) {
    case HttpsTestServer::Cert::kOk:
      return "ok";
    case HttpsTestServer::Cert::kWrongHost:
      return "wrong_host";
    case HttpsTestServer::Cert::kExpired:
      return "expired";
    case HttpsTestServer::Cert::kSelfSigned:
      return "self_signed";
    case HttpsTestServer::Cert::kPlainHttp:
      break;
  }
  return nullptr;
}

std::string Gzip(const std::string& data) {
  z_stream stream{};
  // Window bits of 15 select the largest window, and the added 16 makes zlib write a gzip header
  // and trailer instead of its own format.
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8,
               Z_DEFAULT_STRATEGY);
  // The bound is the worst case for this stream, so a single deflate call with Z_FINISH can take
  // all input; total_out then trims the unused tail.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Binds a TCP socket to 127.0.0.1 on a free port; returns the socket and
// sets |port|, or returns -1.
int BindLoopback(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // Port 0 lets the kernel pick a free port, which getsockname reads back below.
  addr.sin_port = 0;
  inet_pton(AF_INET, kHost, &addr.sin_addr);
  socklen_t len = sizeof(addr);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return -1;
  }
  *port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

// An absent header and one with an empty value both give an empty string; header_count tells them
// apart and also reveals repeated headers.
std::string HttpsTestServer::Request::header(const std::string& name) const {
  auto it = headers.find(name);
  return it == headers.end() ? std::string() : it->second;
}

size_t HttpsTestServer::Request::header_count(const std::string& name) const {
  return headers.count(name);
}

HttpsTestServer::HttpsTestServer(Cert cert) : cert_(cert) {}

HttpsTestServer::~HttpsTestServer() {
  Stop();
}

bool HttpsTestServer::Start() {
  if (const char* name = CertName(cert_)) {
    const std::string cert = CertPath(name) + ".pem";
    const std::string key = CertPath(name) + ".key";
    server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid())
    return false;
  auto handler = [this](const httplib::Request& request,
                        httplib::Response& response) {
    Handle(request, response);
  };
  // Other methods, such as PATCH, have no route here, so they never reach Handle or the log.
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  port_ = server_->bind_to_any_port(kHost);
  if (port_ <= 0)
    return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Start returns only once the accept loop runs, so a Stop that follows at once finds a running
  // server to end and its join can finish.
  while (!server_->is_running())
    std::this_thread::yield();
  return true;
}

void HttpsTestServer::Stop() {
  if (server_)
    server_->stop();
  if (thread_.joinable())
    thread_.join();
}

std::string HttpsTestServer::base_url() const {
  return std::string(cert_ == Cert::kPlainHttp ? "http" : "https") + "://" +
         kHost + ":" + std::to_string(port_);
}

std::string HttpsTestServer::localhost_url() const {
  return std::string(cert_ == Cert::kPlainHttp ? "http" : "https") +
         "://localhost:" + std::to_string(port_);
}

void HttpsTestServer::SetReply(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> hold(lock_);
  replies_[path] = std::move(reply);
}

std::vector<HttpsTestServer::Request> HttpsTestServer::requests() const {
  std::lock_guard<std::mutex> hold(lock_);
  return requests_;
}

size_t HttpsTestServer::request_count() const {
  std::lock_guard<std::mutex> hold(lock_);
  return requests_.size();
}

void HttpsTestServer::ClearRequests() {
  std::lock_guard<std::mutex> hold(lock_);
  requests_.clear();
}

void HttpsTestServer::Handle(const httplib::Request& request,
                             httplib::Response& response) {
  Reply reply;
  bool found = false;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Logged before the lookup, so requests that end in 404 are recorded too. The log keeps the
    // query while the lookup ignores it: "/a?x=1" is stored whole but answered with the reply for
    // "/a".
    requests_.push_back({request.method,
                         request.target.empty() ? request.path : request.target,
                         request.headers, request.body});
    auto it = replies_.find(request.path);
    if (it != replies_.end()) {
      // Copied so that compression and response building run without the lock, and a concurrent
      // SetReply cannot change the reply midway.
      reply = it->second;
      found = true;
    }
  }
  if (!found) {
    response.status = 404;
    return;
  }
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers)
    response.set_header(name, value);
  if (reply.gzip) {
    // Set by hand, so the server does not compress the body once more.
    response.set_header("Content-Encoding", "gzip");
    response.set_content(Gzip(reply.body), reply.content_type.c_str());
  } else if (!reply.body.empty()) {
    response.set_content(reply.body, reply.content_type.c_str());
  }
}

HttpsTestServer::Reply Answer(int status, std::string body) {
  HttpsTestServer::Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

std::string ClosedLoopbackUrl() {
  return "https://127.0.0.1:" + std::to_string(ClosedLoopbackPort());
}

int ClosedLoopbackPort() {
  // The socket stays bound, never listening, for the life of the process:
  // connections are refused, and no other server can take the port meanwhile.
  static const int port = [] {
    int bound_port = 0;
    return BindLoopback(&bound_port) < 0 ? 0 : bound_port;
  }();
  return port;
}

NoAnswerServer::NoAnswerServer(Mode mode) : mode_(mode) {}

NoAnswerServer::~NoAnswerServer() {
  Stop();
}

bool NoAnswerServer::Start() {
  listen_fd_ = BindLoopback(&port_);
  if (listen_fd_ < 0 || listen(listen_fd_, 16) != 0)
    return false;
  thread_ = std::thread(&NoAnswerServer::Run, this);
  return true;
}

// The thread is joined before the socket is closed, because Run still polls listen_fd_ until it
// sees stop_. A repeated call finds nothing left to do.
void NoAnswerServer::Stop() {
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
  if (listen_fd_ >= 0) {
    close(listen_fd_);
    listen_fd_ = -1;
  }
}

void NoAnswerServer::Run() {
  static constexpr char kGarbage[] = "\x01\x02garbage\xff\xfe\r\n\r\n";
  while (!stop_) {
    pollfd waiting{listen_fd_, POLLIN, 0};
    // The 20 ms timeout bounds how long an idle loop takes to notice stop_.
    if (poll(&waiting, 1, 20) <= 0)
      continue;
    const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    // Counted before the close, so a client that has seen its connection end finds itself included
    // in accepted().
    ++accepted_;
    if (mode_ == Mode::kGarbage)
      send(fd, kGarbage, sizeof(kGarbage) - 1, MSG_NOSIGNAL);
    close(fd);
  }
}

}  // namespace Utils::test
