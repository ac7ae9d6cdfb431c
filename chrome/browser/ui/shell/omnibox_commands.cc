/*
 * Gives the shell an address bar and the means to change the history behind it. "type" starts a
 * controller kept for the profile, and the result is printed from the observer callback, not by
 * the command itself. "visit" and "clear-history" change the profile's history and print their own
 * line; a bar used earlier stays subscribed and prints again if its result changes. The bars live
 * in the shell's area state, so they last from one command to the next.
 */
#include <cctype>
#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/autocomplete/chrome_autocomplete_provider_client.h"
#include "chrome/browser/history/history_service_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/browser/ui/shell/shell_commands.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_controller.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/autocomplete_result.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace {

using shell::Print;
using shell::PrintError;
using shell::Quoted;

constexpr int kMaxVisitsAtOnce = 100;

// Each run becomes " (offset,style)": style 1 from offset 0 and style 0 from offset 5 give " (0,1)
// (5,0)".
std::string DescribeRuns(const ACMatchClassifications& runs) {
  std::string text;
  for (const ACMatchClassification& run : runs) {
    text += " (" + std::to_string(run.offset) + "," +
            std::to_string(run.style) + ")";
  }
  return text;
}

// Every match of |result|, however many it holds; "*" marks the default.
std::string DescribeResult(const AutocompleteResult& result) {
  std::string text;
  size_t number = 0;
  for (const AutocompleteMatch& match : result) {
    // The default is recognized by address, so the loop must bind by reference; a copy would not
    // compare equal.
    text += std::string(&match == result.default_match() ? "* " : "  ") +
            std::to_string(++number) + ". " +
            AutocompleteMatchType::ToString(match.type) + " (" +
            std::to_string(match.type) + "), relevance " +
            std::to_string(match.relevance) +
            (match.swap_contents_and_description ? ", swapped" : "") + "\n" +
            "     contents " + Quoted(base::UTF16ToUTF8(match.contents)) +
            DescribeRuns(match.contents_class) + "\n" + "     description " +
            Quoted(base::UTF16ToUTF8(match.description)) +
            DescribeRuns(match.description_class) + "\n" + "     opens " +
            match.destination_url.possibly_invalid_spec() + "\n";
  }
  return text;
}

// One address bar per profile. It prints its result whenever that changes:
// for the typed text, and again when the history changes under it.
class ShellOmnibox : public AutocompleteController::Observer {
 public:
  explicit ShellOmnibox(Profile* profile)
      : controller_(std::make_unique<ChromeAutocompleteProviderClient>(profile),
                    AutocompleteController::GetDefaultProviderTypes()) {
    // Subscribed once the controller exists, and unsubscribed in the destructor body, which runs
    // before controller_ is destroyed.
    controller_.AddObserver(this);
  }
  ~ShellOmnibox() override { controller_.RemoveObserver(this); }

  void Type(std::u16string text) {
    // Reset before Start(), as the callback may come before Start() returns. The first result for
    // a text is thus printed plainly, and those after it, until the next Type(), as "(updated)".
    started_ = false;
    controller_.Start(AutocompleteInput(std::move(text)));
  }

  // AutocompleteController::Observer:
  void OnResultChanged(AutocompleteController* controller,
                       bool default_match_changed) override {
    const AutocompleteResult& result = controller->result();
    Print(
        "Result for " + Quoted(base::UTF16ToUTF8(controller->input().text())) +
        (started_ ? " (updated)" : "") + ": " + std::to_string(result.size()) +
        (result.size() == 1 ? " match" : " matches") +
        (result.default_match() ? ", * the default" : ", no default") + "\n" +
        DescribeResult(result));
    started_ = true;
  }

 private:
  AutocompleteController controller_;
  bool started_ = false;
};

using ShellOmniboxes = std::map<Profile*, std::unique_ptr<ShellOmnibox>>;

// The text exactly as given: blanks around it are kept.
bool Type(BrowserShell& shell, std::string_view text) {
  // A reference to the profile's slot in the map, empty until the first "type" for that profile
  // fills it.
  std::unique_ptr<ShellOmnibox>& omnibox =
      shell.AreaState<ShellOmniboxes>()[shell.profile()];
  if (!omnibox)
    omnibox = std::make_unique<ShellOmnibox>(shell.profile());
  omnibox->Type(base::UTF8ToUTF16(text));
  return true;
}

// |word| as a number of visits from 1 to kMaxVisitsAtOnce.
std::optional<int> VisitCount(std::string_view word) {
  // The whole word must be the number: "12" gives 12, while "3x", "0" and "101" give no value.
  int count = 0;
  const auto [end, error] =
      std::from_chars(word.data(), word.data() + word.size(), count);
  if (error != std::errc() || end != word.data() + word.size() || count < 1 ||
      count > kMaxVisitsAtOnce) {
    return std::nullopt;
  }
  return count;
}

// Prints the error itself, under the name |command|, so a caller that gets null has just to return
// false.
history::HistoryService* History(BrowserShell& shell, const char* command) {
  history::HistoryService* history = HistoryServiceFactory::GetForProfile(
      shell.profile(), ServiceAccessType::IMPLICIT_ACCESS);
  if (!history)
    PrintError(std::string(command) + ": the current profile keeps no history");
  return history;
}

// "URL [TITLE] [N]": the title is every word between the URL and a final
// number.
bool Visit(BrowserShell& shell, std::string_view argument) {
  // The command is declared kRequired, so the argument is not blank and there is a first word. The
  // words are views into |argument|, which the title below relies on.
  std::vector<std::string_view> words = shell::SplitWords(argument);
  const GURL url(words.front());
  if (!history::HistoryService::CanAddURL(url)) {
    PrintError("visit: " + Quoted(words.front()) +
               " is no http, https, ftp or file address");
    return false;
  }
  int count = 1;
  // A last word that begins with a digit is read as the count, not as title. "URL Top 10" records
  // 10 visits titled "Top"; "URL Top 10 1" records one titled "Top 10". "URL Area 51b" is refused.
  // The cast is needed because isdigit() is undefined for negative char values.
  if (words.size() > 1 &&
      std::isdigit(static_cast<unsigned char>(words.back().front()))) {
    const std::optional<int> parsed = VisitCount(words.back());
    if (!parsed) {
      PrintError("visit: the number of visits must be 1 to " +
                 std::to_string(kMaxVisitsAtOnce));
      return false;
    }
    count = *parsed;
    words.pop_back();
  }
  std::optional<std::string_view> title;
  if (words.size() > 1) {
    // Both pointers lie in the same buffer, so the title spans from its first word to its last and
    // keeps the blanks between them as typed.
    const char* begin = words[1].data();
    const char* end = words.back().data() + words.back().size();
    title = std::string_view(begin, end - begin);
  }
  history::HistoryService* history = History(shell, "visit");
  if (!history)
    return false;
  for (int i = 0; i < count; ++i) {
    history->AddPage(url, std::chrono::system_clock::now(),
                     ui::PAGE_TRANSITION_TYPED);
  }
  // Set after the visits, when the URL has been added to the history. Without a title in the
  // command, the stored one is not touched.
  if (title)
    history->SetPageTitle(url, base::UTF8ToUTF16(*title));
  // count is at least 1, so a visit has been added before the row is looked up. The row is read
  // back so that the output shows what the history holds, not what was asked for.
  const history::URLRow row = *history->QueryURL(url);
  Print("Visited " + url.spec() + " " + std::to_string(count) +
        (count == 1 ? " time" : " times") +
        " (typed): " + std::to_string(row.visit_count()) + " visits, " +
        std::to_string(row.typed_count()) + " typed, title " +
        Quoted(base::UTF16ToUTF8(row.title())) + "\n");
  return true;
}

bool ClearHistory(BrowserShell& shell, std::string_view) {
  history::HistoryService* history = History(shell, "clear-history");
  if (!history)
    return false;
  history->DeleteAllHistory();
  Print("Cleared the history of " +
        shell.profile()->GetPath().BaseName().value() + "\n");
  return true;
}

}  // namespace

ShellCommands OmniboxCommands() {
  using Args = ShellCommand::Args;
  // kRaw lets "type" receive surrounding blanks and even an empty text; the other two get trimmed
  // arguments, checked before they run.
  return {
      {"type", "TEXT", Args::kRaw,
       "show the address bar's suggestions for TEXT, typed as given (blanks "
       "kept; none: the bar focused without typing), and again when the "
       "history changes under them",
       &Type},
      {"visit", "URL [TITLE] [N]", Args::kRequired,
       "record N typed visits (default 1, at most 100) of URL in the current "
       "profile's history, with the page title TITLE",
       &Visit},
      {"clear-history", nullptr, Args::kNone,
       "delete the current profile's whole history", &ClearHistory},
  };
}
