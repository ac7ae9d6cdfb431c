// Blocking HTTP/HTTPS client of the vendor service, over cpp-httplib.
#ifndef BASE_UTIL_VORQ_HTTP_H_
#define BASE_UTIL_VORQ_HTTP_H_

#include <httplib.h>

#include <map>
#include <string>

namespace Utils {

// A URL taken apart for the HTTP library.
struct HTTP_URL_T {
  bool is_https = false;
  std::string scheme;
  // Also holds ":port" when no port was split off (a URL without a query).
  std::string host;
  std::string port;
  // Path with its query; always begins with "/".
  std::string path;
};

// Splits |url| into |url_info|. Returns -1 and leaves |url_info| untouched
// when |url| is empty, 0 otherwise.
int HttpParseUrl(const std::string& url, HTTP_URL_T* url_info);

// Reads "name:value" lines joined by "\r\n" into |header_map|; the last line
// with a name wins, lines without ':' are skipped. Values are not trimmed.
// Always returns 0.
int HttpParaseHeader(const std::string& header,
                     std::map<std::string, std::string>& header_map);

// Adds every pair of |header_map| to |headers|, keeping existing entries.
void SetHeader(httplib::Headers& headers,
               std::map<std::string, std::string> header_map);

// Fills what the HTTP library needs for a request to |url| with the extra
// header text |header|: the HTTPS flag, the client base
// ("scheme://host[:port]"), the path with query, the content type (only when
// the header text names "Content-Type", spelt exactly so) and |headers|.
// Returns -1 and changes no output when |url| is empty, 0 otherwise.
int HttpPrepareInfo(const std::string& url,
                    const std::string& header,
                    bool* is_https,
                    std::string& base,
                    std::string& path,
                    std::string& content_type,
                    httplib::Headers& headers);

// Text of a result code: HTTP statuses, the library's error codes 0 to 12
// and this client's own codes; "HTTP_ERROR_UNDEFINE" for any other code.
std::string HttpErrorToString(int code);

// One blocking request per call; every call builds its own library client.
// Result codes: 0 for a 200 answer (|response| gets the body), the status of
// any other answer, -1 for an empty URL, -7 when no answer arrived. |error|
// gets the text of the result code ("Success" after a 200 answer; after -7
// the text of the library's error code, e.g. "Connection").
// A negative |timeout| keeps the library's time-outs; otherwise it is the
// connection time-out in seconds. HTTPS servers are verified against the
// system's trust anchors, host name included.
class CHttp {
 public:
  CHttp() = default;
  ~CHttp() = default;

  int HttpGet(int timeout,
              const std::string& url,
              const std::string& header,
              std::string user_agent,
              std::string& response,
              std::string& error);

  // |body| is sent up to its first NUL. Without a "Content-Type" header line
  // a non-empty body goes out as "text/plain".
  int HttpPost(int timeout,
               const std::string& url,
               const std::string& header,
               const std::string& body,
               std::string user_agent,
               std::string& response,
               std::string& error);

  int HttpHandleResult(const httplib::Result& result,
                       std::string& response,
                       std::string& error);
};

}  // namespace Utils

#endif  // BASE_UTIL_VORQ_HTTP_H_
