/*
 * Tests the HTTP client from its parts up to whole requests. The first tests feed tables of texts
 * to the parsing functions and to the code-to-text lookup, with no network. The fixture tests then
 * send real requests to a local HTTPS server and compare three views of each call: what the caller
 * gets back, what the server recorded and which lines were logged. The last test goes through the
 * ways of getting no answer at all. Output strings often start with a marker such as "caller", so
 * that an unwanted write shows.
 */
#include "base/util_vorq/http.h"

#include <string>
#include <vector>

#include "base/test/scoped_log_capture.h"
#include "base/util_vorq/test/https_test_server.h"
#include "gtest/gtest.h"

namespace Utils {
namespace {

using test::Answer;
using test::HttpsTestServer;
using test::NoAnswerServer;

constexpr char kAgent[] = "VexoTest/1.0";

// One URL with the parts expected from HttpParseUrl() and, in |base|, the client base that
// HttpPrepareInfo() builds from them.
struct ParseCase {
  const char* url;
  bool is_https;
  const char* scheme;
  const char* host;
  const char* port;
  const char* path;
  const char* base;
};

TEST(HttpParseUrlTest, Table) {
  // |scheme| and |base| keep the URL's own spelling, since lowering happens only when a request is
  // made. |is_https| depends on the first five letters, so "httpx" and "http1" are the near
  // misses.
  const ParseCase kCases[] = {
      {"https://a.example/x", true, "https", "a.example", "", "/x",
       "https://a.example"},
      {"HTTPS://A.example/x", true, "HTTPS", "A.example", "", "/x",
       "HTTPS://A.example"},
      {"httpx://a.example/", false, "httpx", "a.example", "", "/",
       "httpx://a.example"},
      {"http1://a.example/", false, "http1", "a.example", "", "/",
       "http1://a.example"},
      // No "://": the whole URL is read as host and path.
      {"https.example/p", true, "https", "https.example", "", "/p",
       "https://https.example"},
      {"ftp://h/p", false, "ftp", "h", "", "/p", "ftp://h"},
      {"://h/p", false, "", "h", "", "/p", "://h"},
      // Port without query stays in the host.
      {"https://h:443/api/v1", true, "https", "h:443", "", "/api/v1",
       "https://h:443"},
      // Port with query is split off.
      {"https://h:8443/api?a=1&b=2", true, "https", "h", "8443", "/api?a=1&b=2",
       "https://h:8443"},
      {"https://h:abc/p?q", true, "https", "h", "abc", "/p?q", "https://h:abc"},
      // The only ':' stands in the query.
      {"https://h/p?t=1:2", true, "https", "h", "", "/p?t=1:2", "https://h"},
      {"https://h", true, "https", "h", "", "/", "https://h"},
      {"https://h/", true, "https", "h", "", "/", "https://h"},
      {"https://h:99", true, "https", "h:99", "", "/", "https://h:99"},
      {"https:///p", true, "https", "", "", "/p", "https://"},
      // A query before any path: host and port end at '?'.
      {"https://h?q=1", true, "https", "h", "", "/?q=1", "https://h"},
      {"https://h?q=/x", true, "https", "h", "", "/?q=/x", "https://h"},
      {"https://h:8080?q=1", true, "https", "h", "8080", "/?q=1",
       "https://h:8080"},
  };
  for (const ParseCase& c : kCases) {
    SCOPED_TRACE(c.url);
    // A new object for each case, because HttpParseUrl() does not write |port| when it splits none
    // off and an earlier value would remain.
    HTTP_URL_T info;
    ASSERT_EQ(0, HttpParseUrl(c.url, &info));
    EXPECT_EQ(c.is_https, info.is_https);
    EXPECT_EQ(c.scheme, info.scheme);
    EXPECT_EQ(c.host, info.host);
    EXPECT_EQ(c.port, info.port);
    EXPECT_EQ(c.path, info.path);

    // Starts as the opposite of the expected value, so the check below fails unless the function
    // writes it.
    bool is_https = !c.is_https;
    std::string base, path, content_type = "unchanged";
    httplib::Headers headers;
    ASSERT_EQ(0, HttpPrepareInfo(c.url, "", &is_https, base, path, content_type,
                                 headers));
    EXPECT_EQ(c.is_https, is_https);
    EXPECT_EQ(c.base, base);
    EXPECT_EQ(c.path, path);
    // No "Content-Type" line was given, so the marker must survive.
    EXPECT_EQ("unchanged", content_type);
    EXPECT_TRUE(headers.empty());
  }
}

TEST(HttpParseUrlTest, EmptyUrlChangesNothing) {
  // Every field starts different from its default, so clearing one would show as well as filling
  // it.
  HTTP_URL_T info{true, "s", "h", "p", "/x"};
  EXPECT_EQ(-1, HttpParseUrl("", &info));
  EXPECT_TRUE(info.is_https);
  EXPECT_EQ("s", info.scheme);
  EXPECT_EQ("h", info.host);
  EXPECT_EQ("p", info.port);
  EXPECT_EQ("/x", info.path);

  bool is_https = true;
  std::string base = "b", path = "p", content_type = "c";
  httplib::Headers headers{{"User-Agent", "a"}};
  // The header text does name a content type; it must be ignored, since the URL is checked before
  // any output is touched.
  EXPECT_EQ(-1, HttpPrepareInfo("", "Content-Type: x", &is_https, base, path,
                                content_type, headers));
  EXPECT_TRUE(is_https);
  EXPECT_EQ("b", base);
  EXPECT_EQ("p", path);
  EXPECT_EQ("c", content_type);
  EXPECT_EQ(1u, headers.size());
}

TEST(HttpParaseHeaderTest, Lines) {
  struct Case {
    const char* text;
    std::map<std::string, std::string> expected;
  };
  // The expected values are raw: "A: 1" keeps its blank, "A:" gives an empty value and ":v" an
  // empty name. Names that differ only in case stay apart at this stage.
  const Case kCases[] = {
      {"", {}},
      {"A: 1", {{"A", " 1"}}},
      {"A:1\r\nA:2", {{"A", "2"}}},
      {"A:1\r\na:2", {{"A", "1"}, {"a", "2"}}},
      {"nocolon\r\n\r\nB:x:y\r\n", {{"B", "x:y"}}},
      {":v", {{"", "v"}}},
      // Lone "\n" or "\r" do not end a line.
      {"A:1\nB:2\rC:3", {{"A", "1\nB:2\rC:3"}}},
      {"A:\r\n", {{"A", ""}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    std::map<std::string, std::string> map;
    EXPECT_EQ(0, HttpParaseHeader(c.text, map));
    EXPECT_EQ(c.expected, map);
  }
}

TEST(HttpPrepareInfoTest, ContentTypeAndHeaders) {
  struct Case {
    const char* header;
    const char* content_type;
    size_t headers;  // Entries after the existing "User-Agent".
  };
  // The lower-case spelling is not picked out as the content type but still becomes a header
  // entry, hence "" with a count of 1. In the third case "User-Agent:b" counts as well, because it
  // joins the existing entry.
  const Case kCases[] = {
      {"Content-Type: application/json", " application/json", 1},
      {"content-type: application/json", "", 1},
      {"Content-Type:a\r\nX-One:1\r\nUser-Agent:b", "a", 3},
      {"", "", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.header);
    bool is_https = false;
    std::string base, path, content_type;
    httplib::Headers headers{{"User-Agent", kAgent}};
    ASSERT_EQ(0, HttpPrepareInfo("https://h/p", c.header, &is_https, base, path,
                                 content_type, headers));
    EXPECT_EQ(c.content_type, content_type);
    // The 1 stands for the "User-Agent" entry put in beforehand; the third case ends with 4
    // entries.
    EXPECT_EQ(c.headers + 1, headers.size());
  }
}

TEST(SetHeaderTest, KeepsEntriesOfTheSameName) {
  httplib::Headers headers{{"user-agent", "a"}};
  SetHeader(headers, {{"User-Agent", "b"}, {"X", "1"}});
  // The library compares header names without regard to case, so "user-agent" and "User-Agent"
  // both count here; with "X" that makes 3 entries.
  EXPECT_EQ(2u, headers.count("User-Agent"));
  EXPECT_EQ(3u, headers.size());
}

TEST(HttpErrorToStringTest, WholeTable) {
  // Repeats the table of http.cc in full, so a row changed there has to be changed here too.
  const std::map<int, std::string> kRows = {
      {-3, "HTTP_ERROR_FILE_PATH"},
      {-2, "HTTP_ERROR_FILE_WRITE"},
      {-1, "HTTP_ERROR_URL_NULL"},
      {0, "Success"},
      {1, "Unknown"},
      {2, "Connection"},
      {3, "BindIPAddress"},
      {4, "Read"},
      {5, "Write"},
      {6, "ExceedRedirectCount"},
      {7, "Canceled"},
      {8, "SSLConnection"},
      {9, "SSLLoadingCerts"},
      {10, "SSLServerVerification"},
      {11, "UnsupportedMultipartBoundaryChars"},
      {12, "Compression"},
      {100, "Continue"},
      {101, "Switching Protocol"},
      {102, "Processing"},
      {103, "Early Hints"},
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {203, "Non-Authoritative Information"},
      {204, "No Content"},
      {205, "Reset Content"},
      {206, "Partial Content"},
      {207, "Multi-Status"},
      {208, "Already Reported"},
      {226, "IM Used"},
      {300, "Multiple Choice"},
      {301, "Moved Permanently"},
      {302, "Found"},
      {303, "See Other"},
      {304, "Not Modified"},
      {305, "Use Proxy"},
      {306, "unused"},
      {307, "Temporary Redirect"},
      {308, "Permanent Redirect"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {402, "Payment Required"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {406, "Not Acceptable"},
      {407, "Proxy Authentication Required"},
      {408, "Request Timeout"},
      {409, "Conflict"},
      {410, "Gone"},
      {411, "Length Required"},
      {412, "Precondition Failed"},
      {413, "Payload Too Large"},
      {414, "URI Too Long"},
      {415, "Unsupported Media Type"},
      {416, "Range Not Satisfiable"},
      {417, "Expectation Failed"},
      {418, "I'm a teapot"},
      {421, "Misdirected Request"},
      {422, "Unprocessable Entity"},
      {423, "Locked"},
      {424, "Failed Dependency"},
      {425, "Too Early"},
      {426, "Upgrade Required"},
      {428, "Precondition Required"},
      {429, "Too Many Requests"},
      {431, "Request Header Fields Too Large"},
      {451, "Unavailable For Legal Reasons"},
      {500, "Internal Server Error"},
      {501, "Not Implemented"},
      {502, "Bad Gateway"},
      {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
      {505, "HTTP Version Not Supported"},
      {506, "Variant Also Negotiates"},
      {507, "Insufficient Storage"},
      {508, "Loop Detected"},
      {510, "Not Extended"},
      {511, "Network Authentication Required"},
  };
  // Every code from -10 to 600: a row's text, else the fallback (-7, -4, 13,
  // 14, 209, 420, 509, 599 among them).
  for (int code = -10; code <= 600; ++code) {
    // Going through the gaps as well as the rows tests the binary search on codes that fall
    // between two entries.
    auto it = kRows.find(code);
    EXPECT_EQ(it == kRows.end() ? "HTTP_ERROR_UNDEFINE" : it->second,
              HttpErrorToString(code))
        << code;
  }
  // A std::map silently drops a repeated code, which this count would reveal: 3 own codes, 13
  // library codes and 63 HTTP statuses.
  EXPECT_EQ(79u, kRows.size());
  // 1000 and -1000 lie beyond both ends of the table, where the search yields its end and its
  // first row.
  for (int code : {-7, -4, 13, 14, 209, 420, 509, 599, 1000, -1000})
    EXPECT_EQ("HTTP_ERROR_UNDEFINE", HttpErrorToString(code)) << code;
  // The library's own names agree with the rows 0 to 12.
  for (int code = 0; code <= 12; ++code) {
    // Ties the table to the library's numbering: if a library update renumbers or renames one of
    // these errors, this fails.
    EXPECT_EQ(httplib::to_string(static_cast<httplib::Error>(code)),
              HttpErrorToString(code));
  }
}

TEST(CHttpHandleResultTest, NoAnswerLogsLibraryCode) {
  struct Case {
    httplib::Error error;
    const char* line;
  };
  // The second error has a name in the library but no row in the table, so the two texts on its
  // line differ.
  const Case kCases[] = {
      {httplib::Error::Connection,
       " Http failed code:Connection (2) msg:Connection"},
      {httplib::Error::ConnectionTimeout,
       " Http failed code:ConnectionTimeout (13) msg:HTTP_ERROR_UNDEFINE"},
  };
  for (const Case& c : kCases) {
    // A new capture for each case, since the check below compares the whole list of messages.
    base::test::ScopedLogCapture log;
    CHttp http;
    std::string response = "kept", error;
    // A result built with a null response stands for a request that got no answer, so no server is
    // needed.
    EXPECT_EQ(-7, http.HttpHandleResult(httplib::Result(nullptr, c.error),
                                        response, error));
    EXPECT_EQ("kept", response);
    // Exactly one line: the request and result lines come from other functions, which are not
    // called here.
    EXPECT_EQ(std::vector<std::string>{c.line},
              log.messages(logging::LOGGING_ERROR));
  }
}

// Every test gets its own server, client and log capture, so replies, request counts and log lines
// do not carry over from one test to the next.
class CHttpTest : public testing::Test {
 protected:
  // A fatal failure in SetUp() keeps googletest from running the test body, so no test goes on
  // without a server.
  void SetUp() override { ASSERT_TRUE(server_.Start()); }

  std::string Url(const std::string& path) const {
    return server_.base_url() + path;
  }

  HttpsTestServer server_;
  CHttp http_;
  // Being the last member, it is destroyed first, so logging is back to its former handler before
  // the server goes.
  base::test::ScopedLogCapture log_;
};

TEST_F(CHttpTest, AnswersByStatus) {
  // |status| and |body| are what the server sends; the other three fields are what the caller
  // should see. Only the 200 rows turn into code 0 and hand over the body; the others leave
  // "caller" in place.
  struct Case {
    int status;
    const char* body;
    int code;
    const char* response;
    const char* error;
  };
  const Case kCases[] = {
      {200, "", 0, "", "Success"},
      {200, "{\"a\":1}", 0, "{\"a\":1}", "Success"},
      {204, "", 204, "caller", "No Content"},
      {301, "moved", 301, "caller", "Moved Permanently"},
      {302, "", 302, "caller", "Found"},
      {404, "missing", 404, "caller", "Not Found"},
      {502, "bad", 502, "caller", "Bad Gateway"},
      {599, "", 599, "caller", "HTTP_ERROR_UNDEFINE"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.status);
    server_.SetReply("/s", Answer(c.status, c.body));
    for (bool post : {false, true}) {
      // Both records are emptied so that the counts below belong to this one call.
      server_.ClearRequests();
      log_.Clear();
      std::string response = "caller", error = "caller";
      const int code =
          post ? http_.HttpPost(-1, Url("/s"), "", "x", kAgent, response, error)
               : http_.HttpGet(-1, Url("/s"), "", kAgent, response, error);
      EXPECT_EQ(c.code, code);
      EXPECT_EQ(c.response, response);
      EXPECT_EQ(c.error, error);
      ASSERT_EQ(1u, server_.request_count());
      EXPECT_EQ(post ? "POST" : "GET", server_.requests()[0].method);
      // The request line and the result line. A third, the failure line, would mean that the
      // answer had been taken for a missing one.
      EXPECT_EQ(2u, log_.messages(logging::LOGGING_ERROR).size());
      EXPECT_TRUE(log_.Contains("[HttpLog] resCode:" + std::to_string(c.code) +
                                " response:" + c.response));
    }
  }
}

TEST_F(CHttpTest, RedirectIsNotFollowed) {
  for (int status : {301, 302}) {
    server_.ClearRequests();
    HttpsTestServer::Reply reply = Answer(status, "");
    reply.headers.emplace("Location", Url("/to"));
    server_.SetReply("/from", reply);
    // If the redirect were followed, this reply would turn the code into 0, fill |response| and
    // add a second request.
    server_.SetReply("/to", Answer(200, "there"));
    std::string response, error;
    EXPECT_EQ(status,
              http_.HttpGet(-1, Url("/from"), "", kAgent, response, error));
    EXPECT_EQ("", response);
    ASSERT_EQ(1u, server_.request_count());
    EXPECT_EQ("/from", server_.requests()[0].target);
  }
}

TEST_F(CHttpTest, LogLines) {
  server_.SetReply("/ok", Answer(200, "body"));
  std::string response, error;
  const std::string url = Url("/ok?x=1");
  EXPECT_EQ(0, http_.HttpGet(-1, url, "", kAgent, response, error));
  // The explicit length of 5 carries the NUL into the string; built from the bare literal, it
  // would end at "ab" and test nothing.
  EXPECT_EQ(0, http_.HttpPost(-1, url, "", std::string("ab\0cd", 5), kAgent,
                              response, error));
  // The two blanks before the agent surround the empty header text. The POST line ends at "ab",
  // since the log gets the same C string that is sent.
  EXPECT_EQ((std::vector<std::string>{
                "[HttpLog] " + url + "  " + kAgent,
                "[HttpLog] resCode:0 response:body",
                "[HttpLog] " + url + "  " + kAgent + ", request:ab",
                "[HttpLog] resCode:0 response:body",
            }),
            log_.messages(logging::LOGGING_ERROR));
  ASSERT_EQ(2u, server_.request_count());
  // The query must reach the server as part of the request target.
  EXPECT_EQ("/ok?x=1", server_.requests()[0].target);
  // The body ends at its first NUL.
  EXPECT_EQ("ab", server_.requests()[1].body);
}

TEST_F(CHttpTest, EmptyUrlSendsNothing) {
  std::string response = "caller", error;
  EXPECT_EQ(-1, http_.HttpGet(-1, "", "A:1", kAgent, response, error));
  EXPECT_EQ("HTTP_ERROR_URL_NULL", error);
  EXPECT_EQ(-1, http_.HttpPost(-1, "", "", "b", kAgent, response, error));
  EXPECT_EQ("HTTP_ERROR_URL_NULL", error);
  EXPECT_EQ("caller", response);
  // One line per call and no "resCode" line, because the request stops before that is logged. The
  // runs of blanks come from the empty URL and, in the second line, the empty header text.
  EXPECT_EQ((std::vector<std::string>{
                std::string("[HttpLog]  A:1 ") + kAgent,
                std::string("[HttpLog]   ") + kAgent + ", request:b",
            }),
            log_.messages(logging::LOGGING_ERROR));
  EXPECT_EQ(0u, server_.request_count());
}

TEST_F(CHttpTest, PostWithoutContentTypeIsTextPlain) {
  server_.SetReply("/p", {});
  std::string response, error;
  // With no header text the content type handed to the library is empty, and the library fills in
  // its own default for a body.
  EXPECT_EQ(
      0, http_.HttpPost(-1, Url("/p"), "", "payload", kAgent, response, error));
  ASSERT_EQ(1u, server_.request_count());
  const HttpsTestServer::Request request = server_.requests()[0];
  EXPECT_EQ("POST", request.method);
  EXPECT_EQ("payload", request.body);
  EXPECT_EQ("text/plain", request.header("Content-Type"));
  EXPECT_EQ(1u, request.header_count("Content-Type"));
}

TEST_F(CHttpTest, PostWithContentTypeLine) {
  server_.SetReply("/p", {});
  std::string response, error;
  // The type reaches the library twice, as a header entry and as the content type argument; the
  // server must see this value and not the "text/plain" default.
  EXPECT_EQ(0, http_.HttpPost(-1, Url("/p"), "Content-Type:application/json",
                              "{}", kAgent, response, error));
  ASSERT_EQ(1u, server_.request_count());
  const HttpsTestServer::Request request = server_.requests()[0];
  EXPECT_EQ("application/json", request.header("Content-Type"));
  EXPECT_EQ("{}", request.body);
}

TEST_F(CHttpTest, UserAgentAndHeaderLinesReachServer) {
  server_.SetReply("/h", {});
  std::string response, error;
  // One value is written with a blank after the ':' and one without. The parser keeps the blank,
  // but the server must see "1" and "2" alike, since leading blanks are no part of an HTTP field
  // value.
  EXPECT_EQ(0, http_.HttpGet(-1, Url("/h"), "X-One: 1\r\nX-Two:2", kAgent,
                             response, error));
  EXPECT_EQ(0, http_.HttpPost(-1, Url("/h"), "", "b", kAgent, response, error));
  const std::vector<HttpsTestServer::Request> requests = server_.requests();
  ASSERT_EQ(2u, requests.size());
  for (const HttpsTestServer::Request& request : requests) {
    // One entry exactly: the agent passed as an argument must not be joined by one from the
    // library.
    EXPECT_EQ(1u, request.header_count("User-Agent"));
    EXPECT_EQ(kAgent, request.header("User-Agent"));
  }
  EXPECT_EQ("1", requests[0].header("X-One"));
  EXPECT_EQ("2", requests[0].header("X-Two"));
}

TEST_F(CHttpTest, GzipAnswerIsDecoded) {
  HttpsTestServer::Reply reply;
  // A long run compresses well, and the different ending shows that the text was decoded to its
  // last byte.
  reply.body = std::string(1000, 'z') + "end";
  reply.content_type = "application/json";
  reply.gzip = true;
  server_.SetReply("/gz", reply);
  std::string response, error;
  EXPECT_EQ(0, http_.HttpGet(-1, Url("/gz"), "", kAgent, response, error));
  EXPECT_EQ(reply.body, response);
}

// A time-out of 0 or more is set on the client; the request still goes out.
TEST_F(CHttpTest, LocalhostNameWithConnectionTimeoutSet) {
  server_.SetReply("/ok", Answer(200, "hi"));
  std::string response, error;
  // The 5 makes Request() set the time-out, a branch that the calls passing -1 skip. The server's
  // certificate must also hold for the name "localhost", since host names are verified.
  EXPECT_EQ(0, http_.HttpGet(5, server_.localhost_url() + "/ok", "", kAgent,
                             response, error));
  EXPECT_EQ("hi", response);
}

TEST_F(CHttpTest, SchemeCaseAndOtherSchemes) {
  server_.SetReply("/ok", Answer(200, "hi"));
  std::string response, error;
  const std::string port = std::to_string(server_.port());
  // Works only because Request() lowers the scheme before it builds the client.
  EXPECT_EQ(0, http_.HttpGet(-1, "HTTPS://127.0.0.1:" + port + "/ok", "",
                             kAgent, response, error));
  EXPECT_EQ(1u, server_.request_count());
  log_.Clear();
  // The port is that of a running server, so the unchanged count below shows that the scheme alone
  // stopped the request.
  EXPECT_EQ(-7, http_.HttpGet(-1, "ftp://127.0.0.1:" + port + "/ok", "", kAgent,
                              response, error));
  EXPECT_EQ("Unknown", error);
  EXPECT_TRUE(log_.Contains(" Http failed code:Unknown (1) msg:Unknown"));
  EXPECT_EQ(1u, server_.request_count());
}

// A port the library cannot take is never sent, and never crashes it.
TEST_F(CHttpTest, UnusablePortIsNotSent) {
  // The first two do not fit an int, so std::stoi would throw on them. The others do fit, but cut
  // to 16 bits they would become other ports: 70000 would turn into 4464 and 65536 into 0.
  for (const char* port : {"99999999999", "2147483648", "70000", "65536"}) {
    SCOPED_TRACE(port);
    std::string response, error;
    log_.Clear();
    // The GET has a query, so its port is split from the host; the POST has none and its port
    // stays in the host. Both must be caught, since the check reads the joined base.
    EXPECT_EQ(-7, http_.HttpGet(
                      -1, std::string("https://127.0.0.1:") + port + "/ok?q=1",
                      "", kAgent, response, error));
    EXPECT_TRUE(log_.Contains(" Http failed code:Unknown (1) msg:Unknown"));
    EXPECT_EQ(
        -7, http_.HttpPost(-1, std::string("https://127.0.0.1:") + port + "/ok",
                           "", "body", kAgent, response, error));
  }
  EXPECT_EQ(0u, server_.request_count());
}

// Every way of getting no answer gives -7 and the three log lines.
TEST(CHttpNoAnswerTest, ResultIsMinusSeven) {
  // A port with no listener, so that connecting to it is refused; 0 means that none was found.
  const int closed_port = test::ClosedLoopbackPort();
  ASSERT_NE(0, closed_port);
  NoAnswerServer closing(NoAnswerServer::Mode::kAcceptAndClose);
  NoAnswerServer garbage(NoAnswerServer::Mode::kGarbage);
  ASSERT_TRUE(closing.Start());
  ASSERT_TRUE(garbage.Start());
  HttpsTestServer self_signed(HttpsTestServer::Cert::kSelfSigned);
  HttpsTestServer wrong_host(HttpsTestServer::Cert::kWrongHost);
  HttpsTestServer expired(HttpsTestServer::Cert::kExpired);
  for (HttpsTestServer* server : {&self_signed, &wrong_host, &expired}) {
    ASSERT_TRUE(server->Start());
    // With a reply in place, a request that got past verification would come back as code 0
    // instead of failing for some other reason.
    server->SetReply("/", {});
  }
  auto loopback = [](const char* scheme, int port) {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + "/";
  };
  // Whole lines where the library's error is certain; a prefix otherwise.
  constexpr char kRefused[] = " Http failed code:Connection (2) msg:Connection";
  // The same line is expected for all three kinds of certificate, as the library reports each as a
  // failed server verification.
  constexpr char kUntrusted[] =
      " Http failed code:SSLServerVerification (10) msg:SSLServerVerification";
  struct Case {
    std::string url;
    const char* failure;  // The start of the " Http failed code:" line.
  };
  // Each certificate is tried under the server's base URL and under "localhost", so the result
  // cannot depend on how the host is written.
  const Case kCases[] = {
      {loopback("https", closed_port), kRefused},
      {loopback("http", closed_port), kRefused},
      {loopback("https", closing.port()), " Http failed code:"},
      {loopback("http", closing.port()), " Http failed code:"},
      {loopback("https", garbage.port()), " Http failed code:"},
      {loopback("http", garbage.port()), " Http failed code:"},
      {self_signed.base_url() + "/", kUntrusted},
      {self_signed.localhost_url() + "/", kUntrusted},
      {wrong_host.base_url() + "/", kUntrusted},
      {wrong_host.localhost_url() + "/", kUntrusted},
      {expired.base_url() + "/", kUntrusted},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.url);
    for (bool post : {false, true}) {
      // Created inside the loop, so the three lines checked below come from this call alone.
      base::test::ScopedLogCapture log;
      CHttp http;
      std::string response = "caller", error;
      const int code =
          post ? http.HttpPost(-1, c.url, "", "b", kAgent, response, error)
               : http.HttpGet(-1, c.url, "", kAgent, response, error);
      EXPECT_EQ(-7, code);
      EXPECT_EQ("caller", response);
      const std::vector<std::string> lines =
          log.messages(logging::LOGGING_ERROR);
      // In order: the request line, the failure line and the result line. This is fatal on a
      // mismatch because the checks below index into the list.
      ASSERT_EQ(3u, lines.size());
      // rfind() with position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(0u, lines[1].rfind(c.failure, 0)) << lines[1];
      // " Http failed code:<name> (<n>) msg:<text>", <text> also in |error|.
      EXPECT_NE(std::string::npos, lines[1].find(") msg:" + error)) << lines[1];
      // The caller's untouched |response| appears in the result line.
      EXPECT_EQ("[HttpLog] resCode:-7 response:caller", lines[2]);
    }
  }
  // Verification is part of the TLS handshake, so a rejected server must not have received a
  // request, nor the POST body with it.
  EXPECT_EQ(0u, self_signed.request_count());
  EXPECT_EQ(0u, wrong_host.request_count());
  EXPECT_EQ(0u, expired.request_count());
}

}  // namespace
}  // namespace Utils
