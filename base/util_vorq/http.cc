/*
 * Sends one blocking GET or POST through cpp-httplib and turns the outcome into a number and a
 * text. HttpGet() and HttpPost() log the call and hand a lambda to Request(), which splits the URL
 * and header text with HttpPrepareInfo(), checks scheme and port, builds a client and runs the
 * lambda. HttpHandleResult() then maps the library's result to a code, an error text and, for
 * status 200 alone, a body. Nothing is kept between calls.
 */
#include "base/util_vorq/http.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <utility>

#include "base/logging.h"

namespace Utils {
namespace {

// The result for every kind of missing answer. It has no row in the table below; the error text
// comes from the library's own code instead.
constexpr int kErrorNoAnswer = -7;

struct CodeText {
  int code;
  const char* text;
};

// Sorted by code.
constexpr CodeText kCodeTexts[] = {
    {-3, "HTTP_ERROR_FILE_PATH"},
    {-2, "HTTP_ERROR_FILE_WRITE"},
    {-1, "HTTP_ERROR_URL_NULL"},
    // The library's error codes.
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
    // HTTP statuses.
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

// The cast matters because std::tolower is undefined for negative values, which a plain char above
// 0x7F may have.
bool EqualsLower(char c, char lower) {
  return std::tolower(static_cast<unsigned char>(c)) == lower;
}

// |lower| must already be in lower case, as only |a| is converted.
bool EqualsIgnoreCase(const std::string& a, const char* lower) {
  const size_t n = std::strlen(lower);
  if (a.size() != n)
    return false;
  for (size_t i = 0; i < n; ++i) {
    if (!EqualsLower(a[i], lower[i]))
      return false;
  }
  return true;
}

// The library's client reads the port with std::stoi, which throws on a digit
// run too long for an int, and keeps only 16 bits of what it reads. A base
// whose port is digits but no TCP port is therefore never sent.
bool PortIsUsable(const std::string& base, size_t host_start) {
  const size_t colon = base.rfind(':');
  if (colon == std::string::npos || colon < host_start ||
      base.find(']', colon) != std::string::npos) {
    return true;
  }
  const std::string port = base.substr(colon + 1);
  if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) {
        return c >= '0' && c <= '9';
      })) {
    return true;  // Not a port to the library: it stays part of the host.
  }
  // The length is tested first: five digits fit an int, so std::stoi cannot throw. "65535" passes;
  // "65536" fails by value and "000080" by length.
  return port.size() <= 5 && std::stoi(port) <= 65535;
}

// Steps shared by GET and POST; |send| makes the request on the client.
template <typename Send>
int Request(CHttp& http,
            int timeout,
            const std::string& url,
            const std::string& header,
            const std::string& user_agent,
            std::string& response,
            std::string& error,
            Send send) {
  httplib::Headers headers;
  // Goes in before the caller's lines. A "User-Agent" line in |header| is added beside this entry
  // and does not replace it.
  headers.emplace("User-Agent", user_agent);
  // Set in advance because HttpHandleResult() does not write |error| for a 200 answer.
  error = "Success";

  bool is_https = false;
  std::string base;
  std::string path;
  std::string content_type;
  const int prepared = HttpPrepareInfo(url, header, &is_https, base, path,
                                       content_type, headers);
  // Only an empty URL gets here. It returns before the result line is logged, so such a call
  // leaves just the line its caller wrote.
  if (prepared != 0) {
    error = HttpErrorToString(prepared);
    return prepared;
  }

  int code;
  // The library takes only "http" and "https"; URL schemes are
  // case-insensitive, so "HTTPS://" is sent as "https://". Any other scheme,
  // or a port the library cannot take, is not sent and counts as the
  // library's "Unknown" error.
  const size_t scheme_end = base.find("://");
  // HttpPrepareInfo() puts "://" into every base, so |scheme_end| is a real position. It is 0 for
  // a URL such as "://h/p", whose empty scheme then fails the test below.
  std::string scheme = base.substr(0, scheme_end);
  if ((EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https")) &&
      PortIsUsable(base, scheme_end + 3)) {
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    // The replacement has the same length, and the host keeps its spelling.
    base.replace(0, scheme_end, scheme);
    httplib::Client client(base, std::string(), std::string());
    // Sets the connection time-out alone, in seconds and microseconds. Reading and writing keep
    // the library's limits, so a call can last longer than |timeout|.
    if (timeout >= 0)
      client.set_connection_timeout(timeout, 0);
    if (is_https)
      client.enable_server_certificate_verification(true);
    code = http.HttpHandleResult(send(client, path, headers, content_type),
                                 response, error);
  } else {
    // An empty result made by hand takes the same path as a real failure, so the caller gets -7
    // and the usual failure line is logged.
    code = http.HttpHandleResult(
        httplib::Result(nullptr, httplib::Error::Unknown), response, error);
  }

  // After anything but a 200 answer, |response| still holds the caller's own text, and that is
  // what is logged.
  LOG(ERROR) << "[HttpLog] resCode:" << code << " response:" << response;
  return code;
}

}  // namespace

// Where a query comes before any path ("host?q", "host:port?q"), the host
// (and port) end at the "?" and the path is "/" followed by the query, so the
// path always begins with "/".
int HttpParseUrl(const std::string& url, HTTP_URL_T* url_info) {
  if (url.empty())
    return -1;
  std::string rest = url;

  // Looks at the first five letters only, whether or not "://" follows: "https.example/p" counts
  // as HTTPS and gets the scheme "https". The length test comes first so that url[4] exists.
  url_info->is_https = url.size() >= 5 && EqualsLower(url[0], 'h') &&
                       EqualsLower(url[1], 't') && EqualsLower(url[2], 't') &&
                       EqualsLower(url[3], 'p') && EqualsLower(url[4], 's');
  url_info->scheme = url_info->is_https ? "https" : "http";

  const size_t scheme_end = rest.find("://");
  if (scheme_end != std::string::npos) {
    url_info->scheme = rest.substr(0, scheme_end);
    rest.erase(0, scheme_end + 3);
  }

  const size_t query = rest.find('?');
  const size_t colon = rest.find(':');
  // The port is split off only when a ':' stands before a '?'. For "h:8443/api?a=1" the ':' is at
  // 1 and the '?' at 10, giving host "h", port "8443" and path "/api?a=1". In "h/p?t=1:2" the ':'
  // comes after the '?' and belongs to the query.
  if (query != std::string::npos && colon != std::string::npos &&
      colon < query) {
    url_info->host = rest.substr(0, colon);
    rest.erase(0, colon + 1);
    const size_t slash = rest.find('/');
    if (slash != std::string::npos) {
      url_info->port = rest.substr(0, slash);
      rest.erase(0, slash);
    } else {
      // The '?' is certain to be found: it came after the ':' and only the text up to that ':' has
      // been erased.
      const size_t port_end = rest.find('?');
      url_info->port = rest.substr(0, port_end);
      rest.erase(0, port_end);
      rest.insert(0, 1, '/');
    }
  } else {
    const size_t slash = rest.find('/');
    if (query == std::string::npos && slash == std::string::npos) {
      url_info->host = rest;
      rest.clear();
    } else if (slash != std::string::npos &&
               (query == std::string::npos || slash < query)) {
      url_info->host = rest.substr(0, slash);
      rest.erase(0, slash);
    } else {
      // The '?' comes first, so a later '/' is part of the query: "h?q=/x" gives host "h" and path
      // "/?q=/x".
      url_info->host = rest.substr(0, query);
      rest.erase(0, query);
      rest.insert(0, 1, '/');
    }
  }

  url_info->path = rest.empty() ? "/" : rest;
  return 0;
}

int HttpParaseHeader(const std::string& header,
                     std::map<std::string, std::string>& header_map) {
  std::string rest = header;
  while (!rest.empty()) {
    std::string line;
    const size_t end = rest.find("\r\n");
    // After a final "\r\n" nothing is left and the loop ends, so no empty last line arises.
    if (end != std::string::npos) {
      line = rest.substr(0, end);
      rest.erase(0, end + 2);
    } else {
      line = std::move(rest);
      rest.clear();
    }
    // The first ':' separates, so "B:x:y" gives the name "B" and the value "x:y".
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
      continue;
    // Assignment lets a later line win. Names are compared exactly here, so "A" and "a" remain two
    // entries.
    header_map[line.substr(0, colon)] = line.substr(colon + 1);
  }
  return 0;
}

void SetHeader(httplib::Headers& headers,
               std::map<std::string, std::string> header_map) {
  // httplib::Headers is a multimap, so this adds a second entry where the name is already there.
  for (auto& [name, value] : header_map)
    headers.emplace(name, value);
}

int HttpPrepareInfo(const std::string& url,
                    const std::string& header,
                    bool* is_https,
                    std::string& base,
                    std::string& path,
                    std::string& content_type,
                    httplib::Headers& headers) {
  HTTP_URL_T url_info;
  // Comes before any output is written, so a failed call leaves the caller's values alone.
  if (HttpParseUrl(url, &url_info) != 0)
    return -1;
  std::map<std::string, std::string> header_map;
  HttpParaseHeader(header, header_map);

  *is_https = url_info.is_https;
  base = url_info.scheme;
  base += "://";
  base += url_info.host;
  // Joining restores the text wherever the split fell: "[::1]:8443" with a query is split into "["
  // and ":1]:8443", and comes out whole again.
  if (!url_info.port.empty()) {
    base += ':';
    base += url_info.port;
  }
  path = url_info.path;
  auto it = header_map.find("Content-Type");
  // Read before the map is moved away below. The entry also stays among the headers, and its value
  // keeps any leading blank: "Content-Type: a" gives " a".
  if (it != header_map.end())
    content_type = it->second;
  SetHeader(headers, std::move(header_map));
  return 0;
}

std::string HttpErrorToString(int code) {
  // A binary search, which works only while the table stays sorted. It finds the first row whose
  // code is not below |code|, so the match must still be checked: 209 lands on the row for 226 and
  // gets the fallback text.
  auto it = std::lower_bound(
      std::begin(kCodeTexts), std::end(kCodeTexts), code,
      [](const CodeText& entry, int value) { return entry.code < value; });
  if (it != std::end(kCodeTexts) && it->code == code)
    return it->text;
  return "HTTP_ERROR_UNDEFINE";
}

int CHttp::HttpGet(int timeout,
                   const std::string& url,
                   const std::string& header,
                   std::string user_agent,
                   std::string& response,
                   std::string& error) {
  // Logged before the URL is looked at, so a call with an empty URL leaves this line too.
  LOG(ERROR) << "[HttpLog] " << url << " " << header << " " << user_agent;
  return Request(*this, timeout, url, header, user_agent, response, error,
                 [](httplib::Client& client, const std::string& path,
                    const httplib::Headers& headers,
                    const std::string&) { return client.Get(path, headers); });
}

int CHttp::HttpPost(int timeout,
                    const std::string& url,
                    const std::string& header,
                    const std::string& body,
                    std::string user_agent,
                    std::string& response,
                    std::string& error) {
  // The body is text: it ends at its first NUL.
  const char* text = body.c_str();
  LOG(ERROR) << "[HttpLog] " << url << " " << header << " " << user_agent
             << ", request:" << text;
  // |text| points into |body|, which outlives the lambda because Request() calls it before
  // returning.
  return Request(
      *this, timeout, url, header, user_agent, response, error,
      [text](httplib::Client& client, const std::string& path,
             const httplib::Headers& headers, const std::string& content_type) {
        return client.Post(path, headers, text, std::strlen(text),
                           content_type);
      });
}

// Any status but 200 is returned as it is, other 2xx ones included: 204 gives 204 and "No
// Content", and the body is dropped.
int CHttp::HttpHandleResult(const httplib::Result& result,
                            std::string& response,
                            std::string& error) {
  if (result) {
    if (result->status == 200) {
      response = result->body;
      return 0;
    }
    error = HttpErrorToString(result->status);
    return result->status;
  }
  // The table ends at library code 12. For a later one, such as ConnectionTimeout (13), the log
  // line still has the library's name while |error| becomes "HTTP_ERROR_UNDEFINE".
  const int library_code = static_cast<int>(result.error());
  LOG(ERROR) << " Http failed code:" << httplib::to_string(result.error())
             << " (" << library_code << ")"
             << " msg:" << HttpErrorToString(library_code);
  error = HttpErrorToString(library_code);
  return kErrorNoAnswer;
}

}  // namespace Utils
