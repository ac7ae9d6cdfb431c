/*
 * Checks how an AutocompleteResult inserts, deduplicates, sorts, cuts and takes over matches, and
 * how AutocompleteMatch strips a URL and splits text into styled runs. The tests build lists with
 * Match() and Result(), run one operation and compare the "url relevance" lines from Describe(),
 * so order, survivors and scores are checked together. Duplicates are found by stripped URL, so
 * the StrippedForm table explains the rows of the deduplication tests.
 */
#include "components/omnibox/browser/autocomplete_result.h"

#include <string>
#include <vector>

#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider.h"
#include "gtest/gtest.h"

namespace {

using Type = AutocompleteMatchType::Type;

// Without further arguments a match has no provider and may not become the default. The contents
// copy widens one char at a time, which suits only ASCII URLs such as those used here.
AutocompleteMatch Match(const std::string& url,
                        int relevance,
                        bool allowed_to_be_default = false,
                        const std::u16string& description = u"",
                        Type type = AutocompleteMatchType::HISTORY_URL) {
  AutocompleteMatch match(nullptr, relevance, false, type);
  match.destination_url = GURL(url);
  match.allowed_to_be_default_match = allowed_to_be_default;
  match.description = description;
  match.contents = u"contents " + std::u16string(url.begin(), url.end());
  return match;
}

// Appending keeps the given order and removes no duplicates, so a test can set up a list that
// SortAndCull() would change.
AutocompleteResult Result(const ACMatches& matches) {
  AutocompleteResult result;
  result.AppendMatches(matches);
  return result;
}

// "url relevance" for each match.
std::vector<std::string> Describe(const AutocompleteResult& result) {
  std::vector<std::string> lines;
  for (const AutocompleteMatch& match : result) {
    // One case uses "not a url"; spec() must not be called on an invalid GURL, while
    // possibly_invalid_spec() still returns its text.
    lines.push_back(match.destination_url.possibly_invalid_spec() + " " +
                    std::to_string(match.relevance));
  }
  return lines;
}

// A provider that says whether it is still at work.
class StubProvider : public AutocompleteProvider {
 public:
  explicit StubProvider(bool done) : AutocompleteProvider(TYPE_SEARCH) {
    done_ = done;
  }
  void Start(const AutocompleteInput&) override {}
};

const AutocompleteInput kInput(u"a");

// The flag is expected to turn on for the three URL types when there is a description, and to stay
// off for search and document types. The new match scores 1 against 5, so its first place shows
// that insertion ignores relevance.
TEST(AutocompleteResultTest, InsertMatchesPutsCopiesFirstAndSetsTheSwapFlag) {
  const struct {
    Type type;
    const char16_t* description;
    bool swap_before;
    bool swap_after;
  } kCases[] = {
      {AutocompleteMatchType::HISTORY_URL, u"Title", false, true},
      {AutocompleteMatchType::HISTORY_TITLE, u"Title", false, true},
      {AutocompleteMatchType::URL_WHAT_YOU_TYPED, u"Title", false, true},
      {AutocompleteMatchType::HISTORY_URL, u"", false, false},
      {AutocompleteMatchType::HISTORY_URL, u"", true, true},  // Never cleared.
      {AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED, u"Title", false, false},
      {AutocompleteMatchType::SEARCH_SUGGEST, u"Title", false, false},
      {AutocompleteMatchType::SEARCH_HISTORY, u"Title", false, false},
      {AutocompleteMatchType::SEARCH_OTHER_ENGINE, u"Title", false, false},
      {AutocompleteMatchType::DOCUMENT_SUGGESTION, u"Title", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(AutocompleteMatchType::ToString(c.type));
    AutocompleteMatch match =
        Match("https://new.test/", 1, false, c.description, c.type);
    match.swap_contents_and_description = c.swap_before;
    AutocompleteResult result = Result({Match("https://old.test/", 5)});
    result.InsertMatches(kInput, {match});
    ASSERT_EQ(2u, result.size());
    EXPECT_EQ(GURL("https://new.test/"), result.match_at(0).destination_url);
    EXPECT_EQ(c.swap_after, result.match_at(0).swap_contents_and_description);
  }
}

// Each new match goes to the very front in turn: a, then b before a, then c before b, which gives
// c, b, a, x, y, z whatever the scores.
TEST(AutocompleteResultTest, InsertMatchesLastOfTheListEndsUpFirst) {
  // The existing matches have descriptions and no swap flag, the last one
  // included; none of them changes.
  AutocompleteResult result =
      Result({Match("https://x.test/", 7, true, u"X"),
              Match("https://y.test/", 6, false, u"Y"),
              Match("https://z.test/", 5, false, u"Z")});
  const AutocompleteResult before = result;
  result.InsertMatches(AutocompleteInput(u"ignored"),
                       {Match("https://a.test/", 1, false, u"A"),
                        Match("https://b.test/", 2, false, u""),
                        Match("https://c.test/", 3, false, u"C")});
  EXPECT_EQ((std::vector<std::string>{
                "https://c.test/ 3", "https://b.test/ 2", "https://a.test/ 1",
                "https://x.test/ 7", "https://y.test/ 6", "https://z.test/ 5"}),
            Describe(result));
  EXPECT_TRUE(result.match_at(0).swap_contents_and_description);
  EXPECT_FALSE(result.match_at(1).swap_contents_and_description);
  EXPECT_TRUE(result.match_at(2).swap_contents_and_description);
  // Three matches now stand in front, so old index 0 is found at 3. The old matches have
  // descriptions and would gain the flag if insertion treated the whole list.
  for (size_t i = 0; i < before.size(); ++i) {
    const AutocompleteMatch& kept = result.match_at(i + 3);
    const AutocompleteMatch& old = before.match_at(i);
    EXPECT_EQ(old.contents, kept.contents);
    EXPECT_EQ(old.description, kept.description);
    EXPECT_FALSE(kept.swap_contents_and_description);
  }

  // An empty list changes nothing.
  result.InsertMatches(kInput, {});
  EXPECT_EQ(6u, result.size());
}

TEST(AutocompleteResultTest, DeduplicateKeepsTheBetterDuplicateInItsPlace) {
  const struct {
    const char* name;
    ACMatches matches;
    std::vector<std::string> kept;
  } kCases[] = {
      {"the first is better",
       {Match("https://www.a.test/", 9, true), Match("https://b.test/", 5),
        Match("http://a.test/#top", 3)},
       {"https://www.a.test/ 9", "https://b.test/ 5"}},
      {"a later one is better: it stays in its own place",
       {Match("http://a.test/", 3), Match("https://b.test/", 5),
        Match("https://www.a.test/", 9)},
       {"https://b.test/ 5", "https://www.a.test/ 9"}},
      {"allowed as default beats relevance",
       {Match("https://a.test/", 9), Match("http://www.a.test/", 1, true)},
       {"http://www.a.test/ 1"}},
      {"a tie keeps the first",
       {Match("https://a.test/x", 4), Match("http://a.test/x", 4)},
       {"https://a.test/x 4"}},
      {"query, path, port and other hosts differ",
       {Match("https://a.test/?q=1", 1), Match("https://a.test/?q=2", 1),
        Match("https://a.test/x", 1), Match("https://a.test:8443/x", 1),
        Match("https://wwwa.test/x", 1)},
       {"https://a.test/?q=1 1", "https://a.test/?q=2 1", "https://a.test/x 1",
        "https://a.test:8443/x 1", "https://wwwa.test/x 1"}},
      {"invalid destinations are no duplicates",
       {Match("not a url", 2), Match("not a url", 1)},
       {"not a url 2", "not a url 1"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    AutocompleteResult result = Result(c.matches);
    result.DeduplicateMatches(kInput, nullptr);
    EXPECT_EQ(c.kept, Describe(result));
  }
}

TEST(AutocompleteResultTest, DeduplicateUsesAStrippedURLAlreadySet) {
  AutocompleteMatch unchanged = Match("https://www.a.test/", 9, true);
  unchanged.stripped_destination_url = unchanged.destination_url;
  AutocompleteResult result =
      Result({unchanged, Match("https://www.a.test/", 5)});
  result.DeduplicateMatches(kInput, nullptr);
  EXPECT_EQ(2u, result.size());
}

// Twelve matches go in. The duplicate of 9.test is dropped, the one allowed as default leads
// despite its 0, and the cut to eight removes 2, 1 and 0. Were the cut made before the duplicate
// was removed, 3.test would be lost too.
TEST(AutocompleteResultTest, SortAndCullOrdersPromotesAndCulls) {
  ACMatches matches;
  for (int i = 0; i < 10; ++i)
    matches.push_back(Match("https://" + std::to_string(i) + ".test/", i));
  matches.push_back(Match("https://default.test/", 0, true));
  matches.push_back(Match("https://www.9.test/", 8));  // Duplicate of 9.
  AutocompleteResult result = Result(matches);
  result.SortAndCull(kInput, nullptr);
  EXPECT_EQ((std::vector<std::string>{
                "https://default.test/ 0", "https://9.test/ 9",
                "https://8.test/ 8", "https://7.test/ 7", "https://6.test/ 6",
                "https://5.test/ 5", "https://4.test/ 4", "https://3.test/ 3"}),
            Describe(result));
  ASSERT_TRUE(result.default_match());
  EXPECT_EQ(GURL("https://default.test/"),
            result.default_match()->destination_url);
}

// A list has no default match when it is empty or when its first match is not allowed, even if a
// later one is. Sorting moves the allowed match to the front.
TEST(AutocompleteResultTest, DefaultMatchIsTheFirstWhenItMayBe) {
  EXPECT_FALSE(AutocompleteResult().default_match());
  AutocompleteResult result =
      Result({Match("https://a.test/", 1), Match("https://b.test/", 9, true)});
  EXPECT_FALSE(result.default_match());
  result.SortAndCull(kInput, nullptr);
  EXPECT_EQ(&result.match_at(0), result.default_match());
}

// w.test is carried over because its provider is still working, but loses its permission to be the
// default. d.test is dropped because its provider is done, and h.test, present in both lists,
// appears once.
TEST(AutocompleteResultTest, TransferKeepsMatchesOfProvidersAtWork) {
  // The matches hold plain pointers to the providers, which are therefore declared first and
  // destroyed last.
  StubProvider working(/*done=*/false);
  StubProvider done(/*done=*/true);
  AutocompleteMatch from_working = Match("https://w.test/", 5, true);
  from_working.provider = &working;
  AutocompleteMatch from_done = Match("https://d.test/", 6);
  from_done.provider = &done;
  AutocompleteMatch held = Match("https://h.test/", 7);
  held.provider = &working;
  const AutocompleteResult old_result = Result({from_working, from_done, held});

  AutocompleteResult result = Result({held});
  result.TransferOldMatches(kInput, old_result, nullptr);
  EXPECT_EQ(
      (std::vector<std::string>{"https://h.test/ 7", "https://w.test/ 5"}),
      Describe(result));
  EXPECT_FALSE(result.match_at(1).allowed_to_be_default_match);
}

TEST(AutocompleteMatchTest, StrippedForm) {
  const struct {
    const char* url;
    const char* stripped;
  } kCases[] = {
      {"https://www.baidu.com/?tn=vexo_pg", "http://baidu.com/?tn=vexo_pg"},
      {"http://www.a.test/p?q#r", "http://a.test/p?q"},
      {"https://user:pw@www.a.test:8443/", "http://a.test:8443/"},
      {"https://www.a.test:443/", "http://a.test/"},
      {"https://wwwa.test/", "http://wwwa.test/"},
      {"https://a.www.test/", "http://a.www.test/"},
      {"ftp://www.a.test/f#x", "ftp://www.a.test/f"},
      {"file:///tmp/a.html", "file:///tmp/a.html"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(GURL(c.stripped), AutocompleteMatch::GURLToStrippedGURL(
                                    GURL(c.url), kInput, nullptr));
  }
  EXPECT_FALSE(
      AutocompleteMatch::GURLToStrippedGURL(GURL("nope"), kInput, nullptr)
          .is_valid());
}

// A run is a start offset and a style, lasting until the next run. The matched part has 2 added to
// the style: location 4, length 2 and style 1 give 1 from offset 0, 3 from 4 and 1 from 6.
TEST(AutocompleteMatchTest, ClassifyLocationInString) {
  const size_t kNowhere = std::u16string::npos;
  const struct {
    size_t location;
    size_t length;
    int style;
    ACMatchClassifications runs;
  } kCases[] = {
      {0, 2, 1, {{0, 3}, {2, 1}}},         {4, 2, 1, {{0, 1}, {4, 3}, {6, 1}}},
      {4, 2, 0, {{0, 0}, {4, 2}, {6, 0}}}, {kNowhere, 0, 1, {{0, 1}}},
      {kNowhere, 0, 0, {{0, 0}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.runs, AutocompleteMatch::ClassifyLocationInString(
                          c.location, c.length, c.style));
  }
  // Runs must start at 0 and rise strictly. The last may start at the text length, here 6, but not
  // beyond, because a match that ends the text still gets a closing run, as 4 + 2 does above.
  EXPECT_TRUE(AutocompleteMatch::ClassificationsAreValid({{0, 3}, {6, 1}}, 6));
  EXPECT_FALSE(AutocompleteMatch::ClassificationsAreValid({{1, 3}}, 6));
  EXPECT_FALSE(AutocompleteMatch::ClassificationsAreValid({{0, 3}, {7, 1}}, 6));
  EXPECT_FALSE(AutocompleteMatch::ClassificationsAreValid({{0, 3}, {0, 1}}, 6));
}

}  // namespace
