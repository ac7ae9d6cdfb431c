/*
 * Exercises the address templates of an engine: filling in search terms and other placeholders,
 * validity, whether a template can take terms, and the engine type. Each case builds a TemplateURL
 * from a small data object and reads it through its refs, so no preferences or service are
 * involved. Values that depend on the environment, such as the Google base address, come from a
 * SearchTermsData object passed to each call.
 */
#include "components/search_engines/template_url.h"

#include <string>

#include "components/search_engines/search_terms_data.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

// Lets a test choose what "{google:baseURL}" expands to, and with it the host on which the engine
// type depends.
class TestSearchTermsData : public SearchTermsData {
 public:
  explicit TestSearchTermsData(std::string google_base_url)
      : google_base_url_(std::move(google_base_url)) {}
  std::string GoogleBaseURLValue() const override { return google_base_url_; }

 private:
  const std::string google_base_url_;
};

// Accepts any text as |url|, including invalid and empty templates, and leaves the input encodings
// at their default.
TemplateURLData MakeData(const std::string& url) {
  TemplateURLData data;
  data.SetShortName(u"Test");
  data.SetKeyword(u"test");
  data.SetURL(url);
  return data;
}

TEST(TemplateURLTest, ReplaceSearchTermsEscapesTheTermsAsAQueryValue) {
  // Escaping depends on where the placeholder stands: a space becomes "+" in the query or fragment
  // but "%20" in the path. Other characters go in as UTF-8 bytes, so "百" becomes "%E7%99%BE".
  const struct {
    const char* url_template;
    std::u16string terms;
    const char* expected;
  } kCases[] = {
      // Typed text can neither add nor displace a query key.
      {"https://s.example/s?wd={searchTerms}&tn=code", u"x&tn=y",
       "https://s.example/s?wd=x%26tn%3Dy&tn=code"},
      {"https://s.example/s?q={searchTerms}", u"a=b#c",
       "https://s.example/s?q=a%3Db%23c"},
      {"https://s.example/s?q={searchTerms}", u"two words",
       "https://s.example/s?q=two+words"},
      {"https://s.example/s?q={searchTerms}", u"a+b%",
       "https://s.example/s?q=a%2Bb%25"},
      {"https://s.example/s?q={searchTerms}", u"百度 一下",
       "https://s.example/s?q=%E7%99%BE%E5%BA%A6+%E4%B8%80%E4%B8%8B"},
      // Before the query a space is "%20" and a slash cannot add a segment.
      {"https://s.example/search/{searchTerms}", u"a b/c?d",
       "https://s.example/search/a%20b%2Fc%3Fd"},
      // In the fragment as in the query.
      {"https://s.example/#q={searchTerms}", u"a b&c",
       "https://s.example/#q=a+b%26c"},
      {"https://s.example/s?q={searchTerms}", u"", "https://s.example/s?q="},
      // The other placeholders; an unknown optional one goes, another stays.
      {"{google:baseURL}search?q={searchTerms}&ie={inputEncoding}", u"x",
       "https://base.example/search?q=x&ie=UTF-8"},
      {"https://s.example/{lang?}s?q={searchTerms}&x={unknown}", u"a b",
       "https://s.example/s?q=a+b&x={unknown}"},
      {"https://s.example/s?q={searchTerms", u"x",
       "https://s.example/s?q={searchTerms"},
  };
  // The base address ends in a slash because the template continues directly with "search".
  const TestSearchTermsData search_terms_data("https://base.example/");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url_template);
    const TemplateURL url(MakeData(c.url_template));
    // Compares the exact text, so a change in escaping or in an untouched part of the template
    // fails as well.
    EXPECT_EQ(c.expected,
              url.url_ref().ReplaceSearchTerms(
                  TemplateURLRef::SearchTermsArgs(c.terms), search_terms_data));
  }
}

TEST(TemplateURLTest, InputEncodingIsTheFirstOfTheEngine) {
  TemplateURLData data = MakeData("https://s.example/s?ie={inputEncoding}");
  // With two encodings listed, the first one fills "{inputEncoding}"; the order of this list
  // matters.
  data.input_encodings = {"GB2312", "UTF-8"};
  EXPECT_EQ("https://s.example/s?ie=GB2312",
            TemplateURL(data).url_ref().ReplaceSearchTerms(
                TemplateURLRef::SearchTermsArgs(u""), SearchTermsData()));
}

TEST(TemplateURLTest, RefsValidityAndReplacement) {
  const struct {
    const char* url_template;
    bool valid;
    bool supports_replacement;
  } kCases[] = {
      {"https://s.example/s?q={searchTerms}", true, true},
      {"https://s.example/fixed", true, false},
      {"", false, false},
      {"not a url {searchTerms}", false, false},
      // The text is there, but inside another placeholder, so never filled.
      {"https://s.example/s?q={{searchTerms}}", true, false},
      {"https://s.example/s?q={x{searchTerms}", true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url_template);
    const TemplateURL url(MakeData(c.url_template));
    // Validity is judged with the default search terms data, since none of these templates depends
    // on the base address.
    EXPECT_EQ(c.valid, url.url_ref().IsValid(SearchTermsData()));
    EXPECT_EQ(c.supports_replacement,
              url.url_ref().SupportsReplacement(SearchTermsData()));
  }

  // Each ref reads its own template; an empty one gives an empty address.
  TemplateURLData data = MakeData("https://s.example/s?q={searchTerms}");
  // Set to a different address than the search template, so a ref that read the wrong field would
  // return visibly wrong text.
  data.new_tab_url = "https://s.example/ntp";
  const TemplateURL url(data);
  const TemplateURLRef::SearchTermsArgs no_terms(u"");
  EXPECT_EQ("https://s.example/ntp", url.new_tab_url_ref().ReplaceSearchTerms(
                                         no_terms, SearchTermsData()));
  // The suggestion address was not set: replacement returns an empty string instead of failing,
  // and IsValid reports false.
  EXPECT_EQ("", url.suggestions_url_ref().ReplaceSearchTerms(
                    no_terms, SearchTermsData()));
  EXPECT_FALSE(url.suggestions_url_ref().IsValid(SearchTermsData()));
}

TEST(TemplateURLTest, EngineTypeIsComputedOnceAndKept) {
  const TemplateURL url(MakeData("{google:baseURL}search?q={searchTerms}"));
  // The base address expands to a Google host, so the first call settles the type for this object.
  EXPECT_EQ(SEARCH_ENGINE_GOOGLE,
            url.GetEngineType(TestSearchTermsData("https://www.google.de/")));
  // Later data that would give another type does not change it.
  EXPECT_EQ(SEARCH_ENGINE_GOOGLE,
            url.GetEngineType(TestSearchTermsData("https://www.baidu.com/")));

  // A fresh object with the same template yields Baidu for the second base address. The unchanged
  // result above therefore comes from the kept type and not from ignoring the data.
  const TemplateURL other(MakeData("{google:baseURL}search?q={searchTerms}"));
  EXPECT_EQ(SEARCH_ENGINE_BAIDU,
            other.GetEngineType(TestSearchTermsData("https://www.baidu.com/")));

  const TemplateURL invalid(MakeData("no address"));
  // An address that does not parse still gets a type, the catch-all one.
  EXPECT_EQ(SEARCH_ENGINE_OTHER, invalid.GetEngineType(SearchTermsData()));
}

}  // namespace
