/*
 * Types text into an AutocompleteController backed by a HistoryService in a temporary directory
 * and checks where the vendor suggestion lands, how it is classified and when it stays out. The
 * fixture wires history, controller and a recording observer together; a test fills the history
 * with Visit(), calls Start(), Stop() or DeleteMatch(), then compares result() with what the
 * observer copied during the notification. Some tests go through AutocompleteControllerTestApi to
 * run the vendor step alone or to alter the result behind the controller's back. The expected
 * offsets are written out by hand for one fixed home page address, so they hold only while that
 * address does.
 */
#include "components/omnibox/browser/autocomplete_controller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/vorq_endpoints.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_result.h"
#include "components/omnibox/browser/history_url_provider.h"
#include "components/omnibox/browser/test/autocomplete_controller_test_api.h"
#include "components/omnibox/browser/test/test_autocomplete_provider_client.h"
#include "components/search_engines/search_terms_data.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace {

using Runs = ACMatchClassifications;

// 33 UTF-16 units long: the host starts at 8, "baidu" at 12 and "vexo_pg" at 26. The run tables
// below are counted from these positions.
constexpr char kHomePage[] = "https://www.baidu.com/?tn=vexo_pg";
// Four characters of one UTF-16 unit but three UTF-8 bytes each, so an offset counted in bytes
// would show up as a wrong run.
constexpr char16_t kTitle[] = u"\u767e\u5ea6\u4e00\u4e0b";  // 百度一下

// What an observer saw of the result when it was told of a change.
struct Notification {
  bool default_match_changed = false;
  size_t size = 0;
  // A copy, not a pointer, because the next update replaces the matches of the result. Empty when
  // the result had no default match.
  std::optional<AutocompleteMatch> default_match;
};

class RecordingObserver : public AutocompleteController::Observer {
 public:
  // Reads the result inside the callback, so a vendor step that ran after the notification would
  // be missing from the record.
  void OnResultChanged(AutocompleteController* controller,
                       bool default_match_changed) override {
    const AutocompleteMatch* match = controller->result().default_match();
    notifications.push_back(
        {default_match_changed, controller->result().size(),
         match ? std::optional<AutocompleteMatch>(*match) : std::nullopt});
  }

  std::vector<Notification> notifications;
};

// Holds a controller without a search engine, so the matches come from the history or the vendor
// step. Members are destroyed in reverse order: the controller, whose destructor stops the
// providers, goes before the history they follow, and the history before the directory that holds
// its file.
class AutocompleteControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.CreateUniqueTempDir());
    history_ = std::make_unique<history::HistoryService>(
        dir_.GetPath().Append("History"));
    controller_ = std::make_unique<AutocompleteController>(
        std::make_unique<TestAutocompleteProviderClient>(history_.get(),
                                                         nullptr),
        AutocompleteController::GetDefaultProviderTypes());
    controller_->AddObserver(&observer_);
  }
  // The observer is declared after the controller and so destroyed before it; it has to leave the
  // list first.
  void TearDown() override { controller_->RemoveObserver(&observer_); }

  // Records a typed visit, then sets the title. Once a controller has been started and not
  // stopped, the visit also reaches it as a provider update.
  void Visit(const std::string& url, const std::u16string& title = u"") {
    history_->AddPage(GURL(url), history::Time(), ui::PAGE_TRANSITION_TYPED);
    history_->SetPageTitle(GURL(url), title);
  }
  const AutocompleteResult& result() const { return controller_->result(); }
  std::vector<std::string> Destinations() const {
    std::vector<std::string> specs;
    for (const AutocompleteMatch& match : result())
      specs.push_back(match.destination_url.spec());
    return specs;
  }
  // A history match for the home page can share both the address and the provider, so the
  // relevance is what tells the suggestion from it.
  bool IsSuggestion(const AutocompleteMatch& match) const {
    return match.relevance == 10000 &&
           match.destination_url == GURL(kHomePage) &&
           match.provider == controller_->history_url_provider();
  }

  base::ScopedTempDir dir_;
  std::unique_ptr<history::HistoryService> history_;
  std::unique_ptr<AutocompleteController> controller_;
  RecordingObserver observer_;
};

// Guards the hand-counted offsets: if the configured address changes, this fails first and points
// to kHomePage and the tables that need recounting.
TEST_F(AutocompleteControllerTest, TheTablesBelowAreForThisHomePage) {
  ASSERT_STREQ(kHomePage, zuv::ZuvDefaultHomepageUrl);
}

// Typed text against the home page and its title, through Start(): the
// suggestion's type and runs, or no suggestion.
TEST_F(AutocompleteControllerTest, ClassifiesWhereTheTypedTextOccurs) {
  // A run is a start offset and a style: 1 is URL, 2 is a match, 3 is both, 0 is plain. For "b",
  // found at 12 with length 1, the address gives {0, 1}, {12, 3}, {13, 1}. A text without the
  // occurrence has a single unmarked run from 0.
  const struct {
    const char16_t* typed;
    std::optional<AutocompleteMatchType::Type> type;  // None: no suggestion.
    Runs contents;
    Runs description;
  } kCases[] = {
      // In the address at position 0.
      {u"h", AutocompleteMatchType::HISTORY_URL, {{0, 3}, {1, 1}}, {{0, 0}}},
      {u"https",
       AutocompleteMatchType::HISTORY_URL,
       {{0, 3}, {5, 1}},
       {{0, 0}}},
      // Above 0; "w" occurs three times, the first is marked.
      {u"b",
       AutocompleteMatchType::HISTORY_URL,
       {{0, 1}, {12, 3}, {13, 1}},
       {{0, 0}}},
      {u"w",
       AutocompleteMatchType::HISTORY_URL,
       {{0, 1}, {8, 3}, {9, 1}},
       {{0, 0}}},
      // Reaching the end: the closing run starts at the length.
      {u"vexo_pg",
       AutocompleteMatchType::HISTORY_URL,
       {{0, 1}, {26, 3}, {33, 1}},
       {{0, 0}}},
      // The whole address.
      {u"https://www.baidu.com/?tn=vexo_pg",
       AutocompleteMatchType::HISTORY_URL,
       {{0, 3}, {33, 1}},
       {{0, 0}}},
      // In the title only.
      {u"\u5ea6",
       AutocompleteMatchType::HISTORY_TITLE,
       {{0, 1}},
       {{0, 0}, {1, 2}, {2, 0}}},
      {u"\u4e00\u4e0b",
       AutocompleteMatchType::HISTORY_TITLE,
       {{0, 1}},
       {{0, 0}, {2, 2}, {4, 0}}},
      {u"\u767e\u5ea6\u4e00\u4e0b",
       AutocompleteMatchType::HISTORY_TITLE,
       {{0, 1}},
       {{0, 2}, {4, 0}}},
      // Case differs, blanks around, or nowhere: no suggestion.
      {u"HTTPS", std::nullopt, {}, {}},
      {u"Baidu", std::nullopt, {}, {}},
      {u" baidu", std::nullopt, {}, {}},
      {u"baidu ", std::nullopt, {}, {}},
      {u"example", std::nullopt, {}, {}},
      {u"\u767e\u5ea6 ", std::nullopt, {}, {}},
  };
  // One controller serves all the cases, since Start() rebuilds the result from nothing but the
  // new input's matches.
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.typed));
    controller_->Start(AutocompleteInput(c.typed));
    // The emptiness check comes first because begin() of an empty result must not be dereferenced.
    const bool suggested = !result().empty() && IsSuggestion(*result().begin());
    ASSERT_EQ(c.type.has_value(), suggested);
    if (!c.type) {
      // With no history and no engine, nothing else may appear either. The streamed size is
      // evaluated only on failure, when there is a first match to read.
      EXPECT_TRUE(result().empty()) << result().begin()->contents.size();
      continue;
    }
    const AutocompleteMatch& match = *result().begin();
    EXPECT_EQ(*c.type, match.type);
    EXPECT_EQ(c.contents, match.contents_class);
    EXPECT_EQ(c.description, match.description_class);
  }
}

// The other fields of the suggestion; it is the default match, and the
// change notification already sees it.
TEST_F(AutocompleteControllerTest, TheSuggestionIsTheDefaultMatch) {
  controller_->Start(AutocompleteInput(u"bai"));
  ASSERT_EQ(1u, result().size());
  const AutocompleteMatch& match = result().match_at(0);
  EXPECT_EQ(&match, result().default_match());
  EXPECT_EQ(controller_->history_url_provider(), match.provider);
  EXPECT_EQ(10000, match.relevance);
  EXPECT_EQ(u"https://www.baidu.com/?tn=vexo_pg", match.fill_into_edit);
  EXPECT_EQ(u"https://www.baidu.com/?tn=vexo_pg", match.contents);
  EXPECT_EQ(kTitle, match.description);
  EXPECT_TRUE(match.allowed_to_be_default_match);
  EXPECT_EQ(GURL(kHomePage), match.destination_url);
  EXPECT_EQ(GURL("http://baidu.com/?tn=vexo_pg"),
            match.stripped_destination_url);
  EXPECT_TRUE(match.swap_contents_and_description);
  EXPECT_TRUE(ui::PageTransitionTypeIncludingQualifiersIs(
      match.transition, ui::PAGE_TRANSITION_TYPED));
  // DeleteMatch() returns early for such a match, so the suggestion cannot be removed by the user.
  EXPECT_FALSE(match.deletable);
  EXPECT_TRUE(match.keyword.empty());
  EXPECT_TRUE(match.inline_autocompletion.empty());

  ASSERT_EQ(1u, observer_.notifications.size());
  const Notification& seen = observer_.notifications[0];
  // The first build has no earlier default match, which counts as a change.
  EXPECT_TRUE(seen.default_match_changed);
  EXPECT_EQ(1u, seen.size);
  ASSERT_TRUE(seen.default_match);
  EXPECT_EQ(10000, seen.default_match->relevance);
  EXPECT_EQ(GURL(kHomePage), seen.default_match->destination_url);
}

// With the platform's stripped form the suggestion merges with the history
// match of the same page and stays first; other pages stay, one over the
// cull limit when none merges.
TEST_F(AutocompleteControllerTest, MergesWithTheHistoryMatchOfTheHomePage) {
  // More pages than the cull limit, so the platform's result is full before the suggestion is
  // inserted.
  for (int i = 0; i < 9; ++i)
    Visit("https://www.baidu.com/s?wd=" + std::to_string(i), u"Search");
  controller_->Start(AutocompleteInput(u"baidu"));
  // Insertion follows the last SortAndCull() and nothing culls afterwards, so the suggestion adds
  // one to a full result.
  ASSERT_EQ(AutocompleteResult::GetMaxMatches() + 1, result().size());
  EXPECT_TRUE(IsSuggestion(result().match_at(0)));

  // Two visits, against one for each of the other pages.
  Visit(kHomePage, u"Home");
  Visit(kHomePage, u"Home");
  controller_->Start(AutocompleteInput(u"baidu"));
  // The size proves the merge: the home page's history match took one of the places within the
  // limit and was then folded into the suggestion. Had it been culled or not merged, there would
  // be one match more.
  ASSERT_EQ(AutocompleteResult::GetMaxMatches(), result().size());
  EXPECT_TRUE(IsSuggestion(result().match_at(0)));
  EXPECT_EQ(result().default_match(), &result().match_at(0));
  const std::vector<std::string> destinations = Destinations();
  EXPECT_EQ(1, std::count(destinations.begin(), destinations.end(),
                          GURL(kHomePage).spec()));
}

TEST_F(AutocompleteControllerTest, EmptyInputLeavesTheResultAsBuilt) {
  Visit("https://www.baidu.com/");
  controller_->Start(AutocompleteInput(u""));
  EXPECT_TRUE(result().empty());
  // Observers are told of a rebuild even when its result is empty.
  ASSERT_EQ(1u, observer_.notifications.size());

  // The step alone, on a result that holds duplicates: nothing is inserted
  // and no de-duplication runs.
  AutocompleteControllerTestApi api(controller_.get());
  // Two matches for the same address with the stripped form left unset, so that a de-duplication
  // pass would have something to merge.
  AutocompleteMatch a(controller_->history_url_provider(), 900, true,
                      AutocompleteMatchType::HISTORY_URL);
  a.destination_url = GURL(kHomePage);
  a.description = std::u16string(u"A");
  AutocompleteMatch b = a;
  b.relevance = 800;
  ACMatches built = {a, b};
  api.internal_result()->AppendMatches(built);
  // The input is still the empty text from Start() above, which makes the step return before it
  // builds anything.
  api.AddCustomRecommendUrl();
  ASSERT_EQ(2u, result().size());
  EXPECT_EQ(900, result().match_at(0).relevance);
  EXPECT_EQ(800, result().match_at(1).relevance);
  EXPECT_FALSE(result().match_at(0).swap_contents_and_description);
  EXPECT_TRUE(result().match_at(0).stripped_destination_url.is_empty());
}

TEST_F(AutocompleteControllerTest, StopAddsNothing) {
  controller_->Start(AutocompleteInput(u"bai"));
  ASSERT_EQ(1u, result().size());
  // Emptied behind the controller's back while the input is still "bai": if Stop() rebuilt the
  // result, the suggestion would reappear.
  AutocompleteControllerTestApi(controller_.get()).internal_result()->Reset();
  controller_->Stop();
  EXPECT_TRUE(result().empty());
  EXPECT_TRUE(controller_->done());
  // The stop update returns before the observers are called, so the count stays at the one from
  // Start().
  EXPECT_EQ(1u, observer_.notifications.size());
}

// Every other match keeps what the platform set, the last included.
TEST_F(AutocompleteControllerTest, OtherMatchesAreUntouched) {
  Visit("https://www.baidu.com/a", u"A");
  Visit("https://www.baidu.com/b", u"B");
  Visit("https://www.baidu.com/b", u"B");
  controller_->Start(AutocompleteInput(u"www"));
  ASSERT_EQ(3u, result().size());
  // Repeats the platform's part of the update, append then sort and cull, without the vendor step,
  // to get the matches to compare with.
  AutocompleteResult platform;
  platform.AppendMatches(controller_->history_url_provider()->matches());
  platform.SortAndCull(controller_->input(), nullptr);
  ASSERT_EQ(2u, platform.size());
  for (size_t i = 0; i < platform.size(); ++i) {
    // The suggestion holds index 0, so platform match 0 is compared with result match 1, and 1
    // with 2.
    const AutocompleteMatch& kept = result().match_at(i + 1);
    const AutocompleteMatch& built = platform.match_at(i);
    EXPECT_EQ(built.destination_url, kept.destination_url);
    EXPECT_EQ(built.contents, kept.contents);
    EXPECT_EQ(built.contents_class, kept.contents_class);
    EXPECT_EQ(built.description, kept.description);
    EXPECT_EQ(built.description_class, kept.description_class);
    EXPECT_FALSE(kept.swap_contents_and_description);
  }
}

// Later updates, from the history and from a deletion, run the vendor step
// again before the notification.
TEST_F(AutocompleteControllerTest, ProviderUpdatesAndDeletionsKeepItFirst) {
  Visit("https://www.baidu.com/a");
  controller_->Start(AutocompleteInput(u"baidu"));
  ASSERT_EQ(2u, result().size());

  // The provider still follows the history after Start(), so this visit arrives through
  // OnProviderUpdate() as an asynchronous pass.
  Visit("https://www.baidu.com/b");
  ASSERT_EQ(2u, observer_.notifications.size());
  // The suggestion was and remains the default, so the address compared before and after the
  // rebuild is the same.
  EXPECT_FALSE(observer_.notifications[1].default_match_changed);
  EXPECT_EQ(3u, observer_.notifications[1].size);
  EXPECT_TRUE(IsSuggestion(result().match_at(0)));

  // The suggestion is not deletable: nothing happens.
  controller_->DeleteMatch(result().match_at(0));
  EXPECT_EQ(2u, observer_.notifications.size());
  EXPECT_EQ(3u, result().size());

  // The argument refers into the result that the deletion rebuilds; DeleteMatch() copies it before
  // it changes anything.
  controller_->DeleteMatch(result().match_at(1));
  EXPECT_EQ(3u, observer_.notifications.size());
  // The page is gone from the history itself, not just from the result.
  EXPECT_EQ(1u, history_->GetAllURLs().size());
  ASSERT_EQ(2u, result().size());
  EXPECT_TRUE(IsSuggestion(result().match_at(0)));

  controller_->Stop();
  Visit("https://www.baidu.com/c");  // Not followed after Stop().
  EXPECT_EQ(3u, observer_.notifications.size());
}

TEST_F(AutocompleteControllerTest, EveryControllerHasAHistoryURLProvider) {
  // The cast gives the list a single element type, int, which the loop needs to deduce it. The
  // values cover no bits, search without history, and both.
  for (int types : {0, static_cast<int>(AutocompleteProvider::TYPE_SEARCH),
                    AutocompleteController::GetDefaultProviderTypes()}) {
    // No history service at all: the provider exists to lend its name to the suggestion, which
    // needs no history.
    AutocompleteController controller(
        std::make_unique<TestAutocompleteProviderClient>(nullptr, nullptr),
        types);
    ASSERT_TRUE(controller.history_url_provider());
    controller.Start(AutocompleteInput(u"bai"));
    ASSERT_EQ(1u, controller.result().size());
    EXPECT_EQ(controller.history_url_provider(),
              controller.result().match_at(0).provider);
  }
}

// Positions count UTF-16 code units of the shown text, whatever stands
// before the occurrence; typed text that is not well-formed UTF-16 finds
// nothing.
TEST(AutocompleteControllerRecommendTest, CountsUTF16CodeUnits) {
  const struct {
    const char* address;
    const char* title;
    const char16_t* typed;
    std::optional<AutocompleteMatchType::Type> type;
    Runs contents;
    Runs description;
  } kCases[] = {
      // Two-byte, three-byte and four-byte (surrogate pair) characters
      // before the occurrence.
      {"https://a.test/\u00e9x",
       "T",
       u"x",
       AutocompleteMatchType::HISTORY_URL,
       {{0, 1}, {16, 3}, {17, 1}},
       {{0, 0}}},
      {"https://a.test/",
       "\u4e2d\U0001F600ab",
       u"ab",
       AutocompleteMatchType::HISTORY_TITLE,
       {{0, 1}},
       {{0, 0}, {3, 2}, {5, 0}}},
      // A surrogate pair inside the occurrence.
      {"https://a.test/",
       "a\U0001F600b",
       u"\U0001F600b",
       AutocompleteMatchType::HISTORY_TITLE,
       {{0, 1}},
       {{0, 0}, {1, 2}, {4, 0}}},
      // Both texts hold it: the address decides the type, each text marks
      // its own occurrence.
      {"https://a.test/\u4e00\u4e0b",
       "\u767e\u5ea6\u4e00\u4e0b",
       u"\u4e00\u4e0b",
       AutocompleteMatchType::HISTORY_URL,
       {{0, 1}, {15, 3}, {17, 1}},
       {{0, 0}, {2, 2}, {4, 0}}},
      // Unpaired surrogates: alone, before and after valid text.
      {"https://a.test/\U0001F600",
       "\U0001F600",
       u"\xD83D",
       std::nullopt,
       {},
       {}},
      {"https://a.test/\U0001F600",
       "\U0001F600",
       u"\xDE00",
       std::nullopt,
       {},
       {}},
      {"https://a.test/x", "x", u"x\xD800", std::nullopt, {}, {}},
      {"https://a.test/x", "x", u"\xDFFFx", std::nullopt, {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.typed));
    // Runs the matching alone, with addresses and titles of the test's choosing, which the
    // controller's fixed page would not allow.
    const std::optional<AutocompleteMatch> match =
        AutocompleteControllerTestApi::MakeCustomRecommendMatch(
            AutocompleteInput(c.typed), c.address, c.title);
    ASSERT_EQ(c.type.has_value(), match.has_value());
    if (!match)
      continue;
    EXPECT_EQ(*c.type, match->type);
    EXPECT_EQ(c.contents, match->contents_class);
    EXPECT_EQ(c.description, match->description_class);
    // The same check that PostProcessMatches() makes on every match of a result.
    EXPECT_TRUE(AutocompleteMatch::ClassificationsAreValid(
        match->contents_class, match->contents.size()));
    EXPECT_TRUE(AutocompleteMatch::ClassificationsAreValid(
        match->description_class, match->description.size()));
  }
}

TEST_F(AutocompleteControllerTest, UnpairedSurrogatesThroughTheController) {
  Visit("https://www.baidu.com/a");
  // UTF16ToUTF8() turns an unpaired surrogate into U+FFFD, which neither text contains. So "bai"
  // followed by one finds nothing, though "bai" alone would.
  for (const char16_t* typed : {u"\xD800", u"bai\xDC00", u"\xDBFF\xDBFF"}) {
    controller_->Start(AutocompleteInput(typed));
    // The history may still answer such input, so the test rules out the suggestion rather than
    // any match.
    for (const AutocompleteMatch& match : result())
      EXPECT_FALSE(IsSuggestion(match));
  }
}

// With the default engine the platform's what-you-typed search match
// stands beside the history match; the suggestion still comes first.
TEST_F(AutocompleteControllerTest, DefaultProvidersWithASearchEngine) {
  // Declared in order of use: the service works on the preferences and the controller keeps a raw
  // pointer to the service, so each must outlive the next. The preferences are registered before
  // the service is built on them.
  sync_preferences::TestingPrefServiceSyncable prefs;
  TemplateURLService::RegisterProfilePrefs(prefs.registry());
  TemplateURLService service(&prefs, std::make_unique<SearchTermsData>());
  TemplateURLData data;
  data.SetShortName(u"Mine");
  data.SetKeyword(u"mine");
  data.SetURL("https://search.test/q?s={searchTerms}");
  TemplateURL* engine = service.Add(std::make_unique<TemplateURL>(data));
  service.SetUserSelectedDefaultSearchProvider(engine);
  // A controller of its own, because the fixture's was built without an engine and takes its
  // TemplateURLService once, in the constructor.
  AutocompleteController controller(
      std::make_unique<TestAutocompleteProviderClient>(history_.get(),
                                                       &service),
      AutocompleteController::GetDefaultProviderTypes());
  EXPECT_EQ(&service, controller.template_url_service());
  Visit("https://www.baidu.com/a");

  controller.Start(AutocompleteInput(u"baidu"));
  std::vector<std::string> specs;
  for (const AutocompleteMatch& match : controller.result())
    specs.push_back(match.destination_url.spec());
  // Order matters here: the suggestion's relevance of 10000 puts it ahead of the search match,
  // which in turn precedes the visited page.
  EXPECT_EQ(
      (std::vector<std::string>{kHomePage, "https://search.test/q?s=baidu",
                                "https://www.baidu.com/a"}),
      specs);
  // Text found in neither the home page, its title nor the history: the search match stands alone
  // and becomes the default, so the vendor step does not displace it.
  controller.Start(AutocompleteInput(u"nothing known"));
  ASSERT_EQ(1u, controller.result().size());
  EXPECT_EQ(AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED,
            controller.result().default_match()->type);
}

}  // namespace
