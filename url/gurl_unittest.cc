/*
 * Tests URL parsing through tables of inputs and expected parts, then the accessors, copying,
 * scheme and domain checks, comparison and printing. Canonical does most of the work, comparing
 * both the canonical text and the separate parts for valid and invalid input. The copy test looks
 * at sharing instead: it destroys the source and reads the copies afterwards.
 */
#include "url/gurl.h"

#include <memory>
#include <sstream>
#include <utility>

#include "gtest/gtest.h"
#include "url/url_constants.h"

namespace {

// One input and what each accessor should return. For an invalid URL the parts are empty too, and
// effective_port is -1, as it is for a valid URL without a known port.
struct Case {
  const char* input;
  const char* spec;  // Empty: invalid.
  const char* host;
  const char* port;
  const char* path;
  int effective_port;
};

TEST(GURLTest, Canonical) {
  // The valid rows pair each rule with its effect. In "/a/./b/../c/" the "." disappears and ".."
  // removes "b", leaving "/a/c/"; "0080" is dropped as 80 for http, while https keeps 80 because
  // its default is 443.
  const Case kCases[] = {
      {"https://start.vexo.example", "https://start.vexo.example/",
       "start.vexo.example", "", "/", 443},
      {"HTTPS://Start.VEXO.example:443/A?B#C",
       "https://start.vexo.example/A?B#C", "start.vexo.example", "", "/A", 443},
      {"http://h:80/", "http://h/", "h", "", "/", 80},
      {"http://h:0080/", "http://h/", "h", "", "/", 80},
      {"http://h:8080", "http://h:8080/", "h", "8080", "/", 8080},
      {"https://h:80/", "https://h:80/", "h", "80", "/", 80},
      {"ws://h:80/s", "ws://h/s", "h", "", "/s", 80},
      {"wss://h:443", "wss://h/", "h", "", "/", 443},
      {"ftp://h:21/f", "ftp://h/f", "h", "", "/f", 21},
      {"  http://h/x  ", "http://h/x", "h", "", "/x", 80},
      {"http://h/a b?c d#e f", "http://h/a%20b?c%20d#e%20f", "h", "", "/a%20b",
       80},
      {"http://h/a/./b/../c/", "http://h/a/c/", "h", "", "/a/c/", 80},
      {"http://h/a/..", "http://h/", "h", "", "/", 80},
      {"http:\\\\h\\p", "http://h/p", "h", "", "/p", 80},
      // Extra slashes before the host are skipped.
      {"http:///p", "http://p/", "p", "", "/", 80},
      {"http://u:p@h/", "http://u:p@h/", "h", "", "/", 80},
      {"chrome://settings", "chrome://settings/", "settings", "", "/", -1},
      {"chrome-untrusted://x/y", "chrome-untrusted://x/y", "x", "", "/y", -1},
      {"file:///tmp/a", "file:///tmp/a", "", "", "/tmp/a", -1},
      {"about:blank", "about:blank", "", "", "blank", -1},
      {"data:text/plain,A B", "data:text/plain,A B", "", "", "text/plain,A B",
       -1},
      {"javascript:void(0)", "javascript:void(0)", "", "", "void(0)", -1},
      {"mailto:a@b.example", "mailto:a@b.example", "", "", "a@b.example", -1},
      // Invalid.
      {"", "", "", "", "", -1},
      {"start.vexo.example", "", "", "", "", -1},
      {"/path", "", "", "", "", -1},
      {"1http://h/", "", "", "", "", -1},
      {"https://", "", "", "", "", -1},
      {"ws://", "", "", "", "", -1},
      {"http://h:port/", "", "", "", "", -1},
      {"http://h:65536/", "", "", "", "", -1},
      {"http://h:-1/", "", "", "", "", -1},
      {"http://a b/", "", "", "", "", -1},
      {"http://a\tb/", "", "", "", "", -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.input);
    const GURL url(c.input);
    const bool valid = *c.spec != '\0';
    EXPECT_EQ(valid, url.is_valid());
    EXPECT_EQ(c.spec, url.spec());
    // An invalid URL still gives back its input unchanged, although spec() is empty.
    EXPECT_EQ(valid ? c.spec : c.input, url.possibly_invalid_spec());
    EXPECT_EQ(c.host, url.host());
    EXPECT_EQ(c.host, url.host_piece());
    EXPECT_EQ(c.port, url.port());
    EXPECT_EQ(c.path, url.path());
    EXPECT_EQ(c.effective_port, url.EffectiveIntPort());
  }
}

TEST(GURLTest, Parts) {
  const GURL url("https://h.example/p?q=1#r");
  EXPECT_EQ("https", url.scheme());
  EXPECT_TRUE(url.has_query());
  EXPECT_EQ("q=1", url.query());
  EXPECT_EQ("r", url.ref());
  EXPECT_FALSE(GURL("https://h/").has_query());
  // has_query() is true for the '?' alone, although query() would be empty.
  EXPECT_TRUE(GURL("https://h/?").has_query());

  EXPECT_TRUE(GURL().is_empty());
  EXPECT_FALSE(GURL().is_valid());
  EXPECT_EQ(url::PORT_UNSPECIFIED, GURL().EffectiveIntPort());
}

// Copies share the parsed form; each keeps every part of it on its own.
TEST(GURLTest, CopiesOutliveTheOriginal) {
  // The three inputs cover a valid Rep, an invalid one that keeps only text, and the null Rep of
  // the empty URL.
  for (const char* input : {"https://u@h.example:8/p?q#r", "bad one", ""}) {
    SCOPED_TRACE(input);
    // Parsed separately, so it shares nothing with original and stays a sound reference once
    // original is gone.
    const GURL expected(input);
    auto original = std::make_unique<GURL>(input);
    const GURL copy(*original);
    // Begins with a different URL, so the assignment has to replace an existing Rep.
    GURL assigned("https://other.example/");
    assigned = *original;
    GURL moved(std::move(*original));
    // From here on, the copies alone keep the parsed form alive.
    original.reset();
    const GURL* const urls[] = {&copy, &assigned, &moved};
    for (const GURL* url : urls) {
      EXPECT_EQ(expected, *url);
      // Equality compares only the text, so validity and the parts need checks of their own.
      EXPECT_EQ(expected.is_valid(), url->is_valid());
      EXPECT_EQ(expected.is_empty(), url->is_empty());
      EXPECT_EQ(expected.possibly_invalid_spec(), url->possibly_invalid_spec());
      EXPECT_EQ(expected.host(), url->host());
      EXPECT_EQ(expected.port(), url->port());
      EXPECT_EQ(expected.query(), url->query());
      EXPECT_EQ(expected.ref(), url->ref());
    }
  }
}

TEST(GURLTest, Schemes) {
  struct SchemeCase {
    const char* url;
    bool http_or_https;
    bool cryptographic;
  };
  const SchemeCase kCases[] = {
      {"http://h/", true, false},    {"HTTPS://h/", true, true},
      {"ws://h/", false, false},     {"wss://h/", false, true},
      {"ftp://h/", false, false},    {"about:blank", false, false},
      {"chrome://h/", false, false},
  };
  for (const SchemeCase& c : kCases) {
    SCOPED_TRACE(c.url);
    const GURL url(c.url);
    EXPECT_EQ(c.http_or_https, url.SchemeIsHTTPOrHTTPS());
    EXPECT_EQ(c.cryptographic, url.SchemeIsCryptographic());
  }
  EXPECT_TRUE(GURL(url::kAboutBlankURL).SchemeIs(url::kAboutScheme));
  // The scheme is lowered while parsing, which lets upper-case input match the lower-case
  // constant.
  EXPECT_TRUE(GURL("FILE:///x").SchemeIsFile());
  // The whole scheme must match; "http" as a prefix of "https" is not enough.
  EXPECT_FALSE(GURL("https://h/").SchemeIs("http"));
}

TEST(GURLTest, DomainIs) {
  // host() keeps the final dot, so the matches below depend on DomainIs leaving it out.
  const GURL url("https://www.Vexo.example./x");
  EXPECT_TRUE(url.DomainIs("vexo.example"));
  EXPECT_TRUE(url.DomainIs("VEXO.EXAMPLE"));
  EXPECT_TRUE(url.DomainIs("www.vexo.example"));
  EXPECT_TRUE(url.DomainIs("example"));
  // The text matches the end of the host, but a 'v' stands before it instead of a dot.
  EXPECT_FALSE(url.DomainIs("exo.example"));
  EXPECT_FALSE(url.DomainIs("w.vexo.example"));
  EXPECT_FALSE(url.DomainIs(""));
  EXPECT_FALSE(GURL("https://myvexo.example/").DomainIs("vexo.example"));
  // An invalid URL has no host, so it matches no domain, not even its own text.
  EXPECT_FALSE(GURL("nothing").DomainIs("nothing"));
}

TEST(GURLTest, CompareAndPrint) {
  EXPECT_EQ(GURL("https://a.example"), GURL("HTTPS://A.example:443/"));
  EXPECT_NE(GURL("https://a.example"), GURL("http://a.example"));
  EXPECT_LT(GURL("https://a.example/"), GURL("https://b.example/"));
  // Invalid URLs compare by the text as given, so two of them can differ.
  EXPECT_NE(GURL("bad one"), GURL("bad two"));
  std::ostringstream out;
  out << GURL("https://a.example") << ' ' << GURL("bad one");
  EXPECT_EQ("https://a.example/ bad one", out.str());
}

}  // namespace
