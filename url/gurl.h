// A parsed, canonical URL.
#ifndef URL_GURL_H_
#define URL_GURL_H_

#include <ostream>
#include <string>
#include <string_view>

// Standard schemes (http, https, ws, wss, ftp, file, chrome,
// chrome-untrusted) are canonicalised: scheme and host in lower case, the
// default port dropped, "/" for an empty path, "." and ".." segments
// resolved, spaces and control characters in path, query and ref
// percent-escaped. Other schemes ("about:", "data:", "mailto:", ...) keep the
// text after the scheme as written.
class GURL {
 public:
  // An invalid, empty URL.
  GURL();
  explicit GURL(std::string_view url_string);
  // |url_string| in UTF-8.
  explicit GURL(std::u16string_view url_string);

  bool is_valid() const { return is_valid_; }
  bool is_empty() const { return spec_.empty(); }

  // The canonical text; empty for an invalid URL.
  const std::string& spec() const;
  // The canonical text, or the text as given for an invalid URL.
  const std::string& possibly_invalid_spec() const { return spec_; }

  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }
  std::string_view host_piece() const { return host_; }
  // The port as a decimal number; empty when none or the scheme's default.
  const std::string& port() const { return port_; }
  // The port, else the scheme's default, else url::PORT_UNSPECIFIED.
  int EffectiveIntPort() const;
  int IntPort() const;
  const std::string& path() const { return path_; }
  const std::string& query() const { return query_; }
  const std::string& ref() const { return ref_; }
  bool has_query() const { return has_query_; }
  bool has_ref() const { return has_ref_; }

  // |lower_ascii_scheme| must be in lower case.
  bool SchemeIs(std::string_view lower_ascii_scheme) const;
  bool SchemeIsHTTPOrHTTPS() const;
  // https and wss.
  bool SchemeIsCryptographic() const;
  bool SchemeIsFile() const;

  // True when the host is |domain| or ends in "." + |domain|, ignoring case
  // and a final "." of the host.
  bool DomainIs(std::string_view domain) const;

  // Compare possibly_invalid_spec().
  friend bool operator==(const GURL& a, const GURL& b) {
    return a.spec_ == b.spec_;
  }
  friend bool operator!=(const GURL& a, const GURL& b) { return !(a == b); }
  friend bool operator<(const GURL& a, const GURL& b) {
    return a.spec_ < b.spec_;
  }

 private:
  bool Parse(std::string_view input);

  bool is_valid_ = false;
  std::string spec_;
  std::string scheme_;
  std::string host_;
  std::string port_;
  std::string path_;
  std::string query_;
  std::string ref_;
  bool has_query_ = false;
  bool has_ref_ = false;
};

std::ostream& operator<<(std::ostream& out, const GURL& url);

#endif  // URL_GURL_H_
