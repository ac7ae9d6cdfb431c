// A parsed, canonical URL.
#ifndef URL_GURL_H_
#define URL_GURL_H_

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

// Standard schemes (http, https, ws, wss, ftp, file, chrome,
// chrome-untrusted) are canonicalised: scheme and host in lower case, the
// default port dropped, "/" for an empty path, "." and ".." segments
// resolved, spaces and control characters in path, query and ref
// percent-escaped. Other schemes ("about:", "data:", "mailto:", ...) keep the
// text after the scheme as written. Copies share the parsed form, which
// never changes, so copying a GURL allocates nothing.
class GURL {
 public:
  // An invalid, empty URL.
  GURL();
  explicit GURL(std::string_view url_string);
  // |url_string| in UTF-8.
  explicit GURL(std::u16string_view url_string);

  bool is_valid() const { return rep_ && rep_->is_valid; }
  bool is_empty() const { return !rep_ || rep_->spec.empty(); }

  // The canonical text; empty for an invalid URL.
  const std::string& spec() const;
  // The canonical text, or the text as given for an invalid URL.
  const std::string& possibly_invalid_spec() const { return rep().spec; }

  const std::string& scheme() const { return rep().scheme; }
  const std::string& host() const { return rep().host; }
  std::string_view host_piece() const { return rep().host; }
  // The port as a decimal number; empty when none or the scheme's default.
  const std::string& port() const { return rep().port; }
  // The port, else the scheme's default, else url::PORT_UNSPECIFIED.
  int EffectiveIntPort() const;
  int IntPort() const;
  const std::string& path() const { return rep().path; }
  const std::string& query() const { return rep().query; }
  const std::string& ref() const { return rep().ref; }
  bool has_query() const { return rep_ && rep_->has_query; }
  bool has_ref() const { return rep_ && rep_->has_ref; }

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
    return a.rep_ == b.rep_ ||
           a.possibly_invalid_spec() == b.possibly_invalid_spec();
  }
  friend bool operator!=(const GURL& a, const GURL& b) { return !(a == b); }
  friend bool operator<(const GURL& a, const GURL& b) {
    return a.possibly_invalid_spec() < b.possibly_invalid_spec();
  }

 private:
  // The parsed form. An invalid URL keeps only the text as given.
  struct Rep {
    bool is_valid = false;
    std::string spec;
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
    std::string query;
    std::string ref;
    bool has_query = false;
    bool has_ref = false;
  };

  static bool Parse(std::string_view input, Rep* rep);
  // The form of the empty URL when there is none.
  static const Rep& EmptyRep();
  const Rep& rep() const { return rep_ ? *rep_ : EmptyRep(); }

  // Null for the empty URL.
  std::shared_ptr<const Rep> rep_;
};

std::ostream& operator<<(std::ostream& out, const GURL& url);

#endif  // URL_GURL_H_
