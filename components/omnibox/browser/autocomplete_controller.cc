#include "components/omnibox/browser/autocomplete_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "base/util_vorq/vorq_endpoints.h"  // zuv:
#include "components/omnibox/browser/autocomplete_provider_client.h"
#include "components/omnibox/browser/history_url_provider.h"
#include "components/omnibox/browser/search_provider.h"
#include "url/gurl.h"

namespace {

// zuv: The default home page's title, as among the default top sites.
constexpr char kZuvRecommendTitle[] = "百度一下";
// zuv: Ahead of every match of the platform's providers.
constexpr int kZuvRecommendRelevance = 10000;

// zuv: The number of UTF-16 code units of |utf8|, which is well formed.
size_t UTF16Length(std::string_view utf8) {
  size_t length = 0;
  for (unsigned char byte : utf8) {
    if ((byte & 0xC0) != 0x80)
      ++length;  // The first byte of a character.
    if (byte >= 0xF0)
      ++length;  // Four bytes: a surrogate pair.
  }
  return length;
}

// zuv: The runs of |text| (UTF-8) in |style| when the typed text occupies
// |length| bytes from |offset| (npos: nowhere); offsets in UTF-16 units.
ACMatchClassifications Classify(std::string_view text,
                                size_t offset,
                                size_t length,
                                int style) {
  if (offset == std::string::npos) {
    return AutocompleteMatch::ClassifyLocationInString(std::u16string::npos, 0,
                                                       style);
  }
  return AutocompleteMatch::ClassifyLocationInString(
      UTF16Length(text.substr(0, offset)),
      UTF16Length(text.substr(offset, length)), style);
}

}  // namespace

// static
int AutocompleteController::GetDefaultProviderTypes() {
  return AutocompleteProvider::TYPE_HISTORY_URL |
         AutocompleteProvider::TYPE_SEARCH;
}

AutocompleteController::AutocompleteController(
    std::unique_ptr<AutocompleteProviderClient> provider_client,
    int provider_types)
    : provider_client_(std::move(provider_client)),
      template_url_service_(provider_client_->GetTemplateURLService()) {
  // zuv: Always, whatever |provider_types| says: the vendor suggestion is
  // made in its name.
  auto history_url_provider = std::make_unique<HistoryURLProvider>(
      this, provider_client_->GetHistoryService());
  history_url_provider_ = history_url_provider.get();
  providers_.push_back(std::move(history_url_provider));
  if (provider_types & AutocompleteProvider::TYPE_SEARCH)
    providers_.push_back(
        std::make_unique<SearchProvider>(template_url_service_));
}

AutocompleteController::~AutocompleteController() {
  // Providers stop following their sources before the controller goes.
  for (const auto& provider : providers_)
    provider->Stop();
}

void AutocompleteController::Start(const AutocompleteInput& input) {
  input_ = input;
  for (const auto& provider : providers_)
    provider->Start(input_);
  UpdateDone();
  UpdateResult(UpdateType::kSyncPass);
}

void AutocompleteController::Stop() {
  for (const auto& provider : providers_)
    provider->Stop();
  done_ = true;
  UpdateResult(UpdateType::kStop);
}

void AutocompleteController::DeleteMatch(const AutocompleteMatch& match) {
  AutocompleteProvider* const provider = match.provider;
  if (!match.deletable ||
      std::none_of(providers_.begin(), providers_.end(),
                   [provider](const auto& p) { return p.get() == provider; })) {
    return;
  }
  // |match| may lie in the result, which the rebuild replaces.
  const AutocompleteMatch deleted = match;
  provider->DeleteMatch(deleted);
  UpdateDone();
  UpdateResult(UpdateType::kMatchDeletion);
}

void AutocompleteController::OnProviderUpdate(
    bool updated_matches,
    const AutocompleteProvider* provider) {
  UpdateDone();
  if (updated_matches || done_)
    UpdateResult(UpdateType::kAsyncPass);
}

void AutocompleteController::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void AutocompleteController::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void AutocompleteController::UpdateResult(UpdateType update_type) {
  // The stop update leaves the result as it is. The controller keeps no
  // timers of its own: every provider answers before Start() returns or
  // reports through OnProviderUpdate().
  if (update_type == UpdateType::kStop)
    return;

  const AutocompleteMatch* last_default = internal_result_.default_match();
  const bool had_default = last_default;
  const GURL last_default_url =
      had_default ? last_default->destination_url : GURL();

  AutocompleteResult last_result;
  internal_result_.Swap(&last_result);
  for (const auto& provider : providers_)
    internal_result_.AppendMatches(provider->matches());

  // A later answer keeps what providers still at work had shown.
  if (update_type == UpdateType::kAsyncPass) {
    internal_result_.SortAndCull(input_, template_url_service_);
    internal_result_.TransferOldMatches(input_, last_result,
                                        template_url_service_);
  }
  internal_result_.SortAndCull(input_, template_url_service_);
  AddCustomRecommendUrl();  // zuv:

  PostProcessMatches();

  const AutocompleteMatch* new_default = internal_result_.default_match();
  const bool default_match_changed =
      !had_default || !new_default ||
      last_default_url != new_default->destination_url;
  for (Observer& observer : observers_)
    observer.OnResultChanged(this, default_match_changed);
}

// zuv: The vendor suggestion, decided and built anew on every update.
void AutocompleteController::AddCustomRecommendUrl() {
  if (input_.text().empty())
    return;
  // Derived from constants only, so made once.
  static const CustomRecommendPage* const page =
      new CustomRecommendPage(zuv::ZuvDefaultHomepageUrl, kZuvRecommendTitle);
  ACMatches matches;
  AppendCustomRecommendMatch(input_, *page, history_url_provider_, &matches);
  internal_result_.InsertMatches(input_, matches);
  internal_result_.DeduplicateMatches(input_, template_url_service_);
}

// zuv:
AutocompleteController::CustomRecommendPage::CustomRecommendPage(
    std::string_view address,
    std::string_view title)
    : address(address),
      title(title),
      address16(base::UTF8ToUTF16(address)),
      title16(base::UTF8ToUTF16(title)),
      url(address),
      // The platform's stripped form, so that de-duplication merges the
      // suggestion with the platform's own match for the same page.
      stripped_url(AutocompleteMatch::GURLToStrippedGURL(url,
                                                         AutocompleteInput(),
                                                         nullptr)) {}

AutocompleteController::CustomRecommendPage::~CustomRecommendPage() = default;

// static zuv:
void AutocompleteController::AppendCustomRecommendMatch(
    const AutocompleteInput& input,
    const CustomRecommendPage& page,
    AutocompleteProvider* provider,
    ACMatches* matches) {
  // An exact comparison of bytes: case-sensitive, nothing trimmed.
  const std::string typed = base::UTF16ToUTF8(input.text());
  const size_t in_address = page.address.find(typed);
  const size_t in_title = page.title.find(typed);
  if (in_address == std::string::npos && in_title == std::string::npos)
    return;

  AutocompleteMatch& match = matches->emplace_back();
  match.provider = provider;
  match.relevance = kZuvRecommendRelevance;  // zuv:
  match.fill_into_edit = page.address16;
  match.allowed_to_be_default_match = true;
  match.destination_url = page.url;
  match.stripped_destination_url = page.stripped_url;
  match.contents = page.address16;
  match.contents_class = Classify(page.address, in_address, typed.size(),
                                  ACMatchClassification::URL);
  match.description = page.title16;
  match.description_class =
      Classify(page.title, in_title, typed.size(), ACMatchClassification::NONE);
  match.swap_contents_and_description = true;
  match.transition = ui::PAGE_TRANSITION_TYPED;
  match.type = in_address != std::string::npos
                   ? AutocompleteMatchType::HISTORY_URL
                   : AutocompleteMatchType::HISTORY_TITLE;
}

void AutocompleteController::PostProcessMatches() const {
  for (const AutocompleteMatch& match : internal_result_) {
    CHECK(std::any_of(
        providers_.begin(), providers_.end(),
        [&match](const auto& p) { return p.get() == match.provider; }));
    DCHECK(AutocompleteMatch::ClassificationsAreValid(match.contents_class,
                                                      match.contents.size()));
    DCHECK(AutocompleteMatch::ClassificationsAreValid(
        match.description_class, match.description.size()));
  }
}

void AutocompleteController::UpdateDone() {
  done_ = std::all_of(providers_.begin(), providers_.end(),
                      [](const auto& provider) { return provider->done(); });
}
