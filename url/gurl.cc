/*
 * Parses text into a canonical URL once, at construction, and lets the accessors read the stored
 * result. Parse trims the input and cuts off scheme, ref and query. The rest becomes the path as
 * it stands or, for a standard scheme, is split into authority and path and normalised; spec is
 * then put together from the parts. The constructor fills a new Rep and shares it as const only
 * when it is finished, which is why copies can use it together.
 */
#include "url/gurl.h"

#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "base/strings/utf_string_conversions.h"
#include "url/url_constants.h"

namespace {

constexpr std::string_view kStandardSchemes[] = {
    url::kHttpScheme, url::kHttpsScheme, url::kWsScheme, url::kWssScheme,
    url::kFtpScheme,  url::kFileScheme,  "chrome",       "chrome-untrusted",
};

bool IsStandard(std::string_view scheme) {
  for (std::string_view standard : kStandardSchemes) {
    if (scheme == standard)
      return true;
  }
  return false;
}

int DefaultPort(std::string_view scheme) {
  if (scheme == url::kHttpScheme || scheme == url::kWsScheme)
    return 80;
  if (scheme == url::kHttpsScheme || scheme == url::kWssScheme)
    return 443;
  if (scheme == url::kFtpScheme)
    return 21;
  // Reached for file and chrome URLs among others. A parsed port is never negative, so one given
  // for these schemes always stays in the URL.
  return url::PORT_UNSPECIFIED;
}

char ToLower(char c) {
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold for bytes above 0x7f.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = ToLower(c);
  return out;
}

bool IsControlOrSpace(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7f;
}

// Escapes spaces, control characters and bytes above 0x7f.
std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // '%' itself is left alone, so text that is already escaped keeps its form: "a b" becomes
    // "a%20b", and "a%20b" stays "a%20b".
    if (u <= 0x20 || u >= 0x7f) {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

// Resolves "." and ".." segments of an absolute path.
std::string RemoveDotSegments(std::string_view path) {
  std::vector<std::string_view> segments;
  // Skips the leading '/', which the caller must supply.
  size_t start = 1;
  bool trailing_slash = false;
  // The <= lets a final '/' yield an empty segment that preserves it: "/a/c/" splits into "a", "c"
  // and "", and is joined again as "/a/c/".
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos)
      end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    const bool last = end == path.size();
    if (segment == "." || segment == "..") {
      // A ".." at the root has nothing to remove and is dropped. As the last segment it leaves a
      // directory: "/a/b/.." becomes "/a/".
      if (segment == ".." && !segments.empty())
        segments.pop_back();
      trailing_slash = last;
    } else {
      segments.push_back(segment);
      trailing_slash = false;
    }
    start = end + 1;
  }
  std::string out;
  for (std::string_view segment : segments) {
    out += '/';
    out += segment;
  }
  if (out.empty() || trailing_slash)
    out += '/';
  return out;
}

}  // namespace

GURL::GURL() = default;

GURL::GURL(std::u16string_view url_string)
    : GURL(std::string_view(base::UTF16ToUTF8(url_string))) {}

GURL::GURL(std::string_view url_string) {
  auto rep = std::make_shared<Rep>();
  rep->is_valid = Parse(url_string, rep.get());
  // Parse may have filled some parts before failing, so they are discarded and the untrimmed text
  // is kept alone. Empty input leaves rep_ null.
  if (!rep->is_valid) {
    if (url_string.empty())
      return;
    *rep = Rep();
    rep->spec = std::string(url_string);
  }
  rep_ = std::move(rep);
}

// static
const GURL::Rep& GURL::EmptyRep() {
  // Never deleted, so references returned by the accessors stay valid even while other static
  // objects are destroyed at exit.
  static const Rep* const empty = new Rep();
  return *empty;
}

// static
bool GURL::Parse(std::string_view input, Rep* rep) {
  while (!input.empty() && IsControlOrSpace(input.front()))
    input.remove_prefix(1);
  while (!input.empty() && IsControlOrSpace(input.back()))
    input.remove_suffix(1);

  // Scheme.
  const size_t colon = input.find(':');
  // Empty input has no colon and returns here before input[0] is read.
  if (colon == 0 || colon == std::string_view::npos ||
      !std::isalpha(static_cast<unsigned char>(input[0]))) {
    return false;
  }
  for (char c : input.substr(0, colon)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' &&
        c != '.') {
      return false;
    }
  }
  rep->scheme = Lower(input.substr(0, colon));
  std::string_view rest = input.substr(colon + 1);

  // Ref and query, for every scheme.
  const size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    rep->has_ref = true;
    rep->ref = Escape(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  const size_t question = rest.find('?');
  if (question != std::string_view::npos) {
    // Recorded apart from the text so that a bare "?" with nothing behind it survives in spec.
    rep->has_query = true;
    rep->query = Escape(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }

  if (!IsStandard(rep->scheme)) {
    // Just this part stays as written; a query or ref was split off and escaped above for these
    // schemes too.
    rep->path = std::string(rest);
    rep->spec = rep->scheme + ":" + rep->path;
  } else {
    // Authority: behind the slashes (two at most for file URLs, whose host
    // may be empty), up to the path.
    const size_t max_slashes =
        rep->scheme == url::kFileScheme ? 2 : std::string_view::npos;
    size_t start = 0;
    while (start < rest.size() && start < max_slashes &&
           (rest[start] == '/' || rest[start] == '\\')) {
      ++start;
    }
    rest = rest.substr(start);
    size_t authority_end = rest.find_first_of("/\\");
    if (authority_end == std::string_view::npos)
      authority_end = rest.size();
    std::string_view authority = rest.substr(0, authority_end);
    std::string path(rest.substr(authority_end));
    for (char& c : path) {
      if (c == '\\')
        c = '/';
    }

    std::string userinfo;
    // The last '@' counts, so "u@x@h" has the host "h". userinfo keeps its '@' and can go straight
    // in front of the host in spec.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
      userinfo = std::string(authority.substr(0, at + 1));
      authority = authority.substr(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    const size_t bracket = authority.rfind(']');
    const size_t port_colon = authority.rfind(':');
    // A colon within brackets is part of the address: "[::1]" has no port, while "[::1]:8080" has
    // port 8080.
    if (port_colon != std::string_view::npos &&
        (bracket == std::string_view::npos || port_colon > bracket)) {
      host = authority.substr(0, port_colon);
      port = authority.substr(port_colon + 1);
    }
    for (char c : host) {
      if (IsControlOrSpace(c) || c == '%' || c == '<' || c == '>' || c == '^' ||
          c == '|' || c == '"') {
        return false;
      }
    }
    if (host.empty() && rep->scheme != url::kFileScheme)
      return false;
    rep->host = Lower(host);

    if (!port.empty()) {
      // Five digits keep number at 99999 or less, well within an int, until the range check below.
      if (port.size() > 5)
        return false;
      int number = 0;
      for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
          return false;
        number = number * 10 + (c - '0');
      }
      if (number > 65535)
        return false;
      // Writing the number back drops leading zeros, so for http "0080" equals the default 80 and
      // vanishes.
      if (number != DefaultPort(rep->scheme))
        rep->port = std::to_string(number);
    }

    rep->path = RemoveDotSegments(path.empty() ? "/" : Escape(path));
    rep->spec = rep->scheme + "://" + userinfo + rep->host;
    if (!rep->port.empty())
      rep->spec += ":" + rep->port;
    rep->spec += rep->path;
  }
  if (rep->has_query)
    rep->spec += "?" + rep->query;
  if (rep->has_ref)
    rep->spec += "#" + rep->ref;
  return true;
}

const std::string& GURL::spec() const {
  static const std::string kEmpty;
  // An invalid URL's Rep holds the text as given, which must not pass for canonical text here.
  return is_valid() ? rep_->spec : kEmpty;
}

int GURL::IntPort() const {
  // std::stoi cannot throw, because a stored port is one to five digits.
  return port().empty() ? url::PORT_UNSPECIFIED : std::stoi(port());
}

int GURL::EffectiveIntPort() const {
  if (!is_valid())
    return url::PORT_UNSPECIFIED;
  return port().empty() ? DefaultPort(scheme()) : IntPort();
}

bool GURL::SchemeIs(std::string_view lower_ascii_scheme) const {
  return scheme() == lower_ascii_scheme;
}

bool GURL::SchemeIsHTTPOrHTTPS() const {
  return SchemeIs(url::kHttpScheme) || SchemeIs(url::kHttpsScheme);
}

bool GURL::SchemeIsCryptographic() const {
  return SchemeIs(url::kHttpsScheme) || SchemeIs(url::kWssScheme);
}

bool GURL::SchemeIsFile() const {
  return SchemeIs(url::kFileScheme);
}

bool GURL::DomainIs(std::string_view domain) const {
  if (!is_valid() || domain.empty())
    return false;
  std::string_view host = host_piece();
  // A final dot is ignored unless domain has one too; a host of just "." is kept whole.
  if (host.size() > 1 && host.back() == '.' && domain.back() != '.')
    host.remove_suffix(1);
  const std::string lower_domain = Lower(domain);
  if (host.size() < lower_domain.size() ||
      host.substr(host.size() - lower_domain.size()) != lower_domain) {
    return false;
  }
  // Equal lengths are tested first, so the index below cannot wrap. For "myvexo.example" and
  // "vexo.example" the character before the match is 'y', not '.', and the result is false.
  return host.size() == lower_domain.size() ||
         host[host.size() - lower_domain.size() - 1] == '.';
}

std::ostream& operator<<(std::ostream& out, const GURL& url) {
  return out << url.possibly_invalid_spec();
}
