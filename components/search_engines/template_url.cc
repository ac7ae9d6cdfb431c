/*
 * Turns the address templates of an engine into real addresses. A TemplateURL owns the record and
 * three TemplateURLRefs, each of which points back to it and picks one template by its type.
 * Validity checks, support checks and the final address all go through FillTemplate, so they agree
 * on what counts as a placeholder. The engine type is worked out from a filled search address and
 * then cached.
 */
#include "components/search_engines/template_url.h"

#include "base/strings/escape.h"
#include "base/strings/utf_string_conversions.h"
#include "components/search_engines/search_engine_utils.h"
#include "components/search_engines/search_terms_data.h"

namespace {

constexpr char kSearchTermsParameter[] = "searchTerms";
constexpr char kInputEncodingParameter[] = "inputEncoding";
constexpr char kGoogleBaseURLParameter[] = "google:baseURL";
constexpr char kDefaultInputEncoding[] = "UTF-8";

// Where the query or fragment of |url_template| starts, outside any
// placeholder; npos for neither.
size_t FindQueryStart(const std::string& url_template) {
  // Braces are tracked so that the "?" of an optional placeholder such as "{name?}" is not taken
  // for the start of the query.
  bool in_placeholder = false;
  for (size_t i = 0; i < url_template.size(); ++i) {
    const char c = url_template[i];
    if (c == '{' || c == '}')
      in_placeholder = c == '{';
    else if (!in_placeholder && (c == '?' || c == '#'))
      return i;
  }
  return std::string::npos;
}

// Fills the placeholders of |url_template|. |search_terms| is already UTF-8.
// |replaced_search_terms|, when given, tells whether a "{searchTerms}" was
// filled.
std::string FillTemplate(const std::string& url_template,
                         const std::string& search_terms,
                         const std::string& input_encoding,
                         const SearchTermsData& search_terms_data,
                         bool* replaced_search_terms = nullptr) {
  if (replaced_search_terms)
    *replaced_search_terms = false;
  std::string result;
  // The terms are escaped for the part they fall in.
  const size_t query_start = FindQueryStart(url_template);
  // Copies the text up to each "{", then the value of the placeholder, and goes on after its "}".
  // Filled-in values are never scanned again, so terms containing braces stay plain text.
  size_t at = 0;
  while (at < url_template.size()) {
    const size_t open = url_template.find('{', at);
    const size_t close = open == std::string::npos
                             ? std::string::npos
                             : url_template.find('}', open + 1);
    // With no complete placeholder left, the rest is copied as it is, an unclosed "{" included.
    if (close == std::string::npos) {
      result.append(url_template, at);
      break;
    }
    result.append(url_template, at, open - at);
    const std::string name = url_template.substr(open + 1, close - open - 1);
    if (name == kSearchTermsParameter) {
      if (replaced_search_terms)
        *replaced_search_terms = true;
      // In "{google:baseURL}search?q={searchTerms}" the "?" is at 22 and the terms' brace at 25,
      // so a space becomes "+". Positions are those in the template, not in the result, whose
      // length depends on the values.
      result += base::EscapeQueryParamValue(
          search_terms,
          /*use_plus=*/query_start != std::string::npos && open > query_start);
    } else if (name == kInputEncodingParameter) {
      result += input_encoding;
    } else if (name == kGoogleBaseURLParameter) {
      result += search_terms_data.GoogleBaseURLValue();
    } else if (!name.ends_with('?')) {
      // In "{{searchTerms}}" the name read is "{searchTerms", which is unknown, so the text is
      // kept.
      result.append(url_template, open, close - open + 1);
    }
    at = close + 1;
  }
  return result;
}

}  // namespace

TemplateURLRef::SearchTermsArgs::SearchTermsArgs(
    const std::u16string& search_terms)
    : search_terms(search_terms) {}

TemplateURLRef::TemplateURLRef(const TemplateURL* owner, Type type)
    : owner_(owner), type_(type) {}

const std::string& TemplateURLRef::GetURL() const {
  switch (type_) {
    case SEARCH:
      return owner_->url();
    case SUGGEST:
      return owner_->suggestions_url();
    case NEW_TAB:
      return owner_->new_tab_url();
  }
  return owner_->url();
}

// Tests the template with "x" as the terms, since braces in a host or scheme only make sense once
// filled.
bool TemplateURLRef::IsValid(const SearchTermsData& search_terms_data) const {
  return !GetURL().empty() &&
         GURL(ReplaceSearchTerms(SearchTermsArgs(u"x"), search_terms_data))
             .is_valid();
}

bool TemplateURLRef::SupportsReplacement(
    const SearchTermsData& search_terms_data) const {
  // Asks the filling itself, so that a "{searchTerms}" it would not replace
  // (as in "{{searchTerms}}") does not count.
  bool replaced_search_terms = false;
  FillTemplate(GetURL(), "x", kDefaultInputEncoding, search_terms_data,
               &replaced_search_terms);
  return replaced_search_terms && IsValid(search_terms_data);
}

std::string TemplateURLRef::ReplaceSearchTerms(
    const SearchTermsArgs& search_terms_args,
    const SearchTermsData& search_terms_data) const {
  const std::vector<std::string>& encodings = owner_->input_encodings();
  return FillTemplate(GetURL(),
                      base::UTF16ToUTF8(search_terms_args.search_terms),
                      encodings.empty() ? kDefaultInputEncoding : encodings[0],
                      search_terms_data);
}

// The refs keep a pointer to this object, which is why it cannot be copied or assigned.
TemplateURL::TemplateURL(const TemplateURLData& data)
    : data_(data),
      url_ref_(this, TemplateURLRef::SEARCH),
      suggestions_url_ref_(this, TemplateURLRef::SUGGEST),
      new_tab_url_ref_(this, TemplateURLRef::NEW_TAB) {}

TemplateURL::~TemplateURL() = default;

SearchEngineType TemplateURL::GetEngineType(
    const SearchTermsData& search_terms_data) const {
  // SEARCH_ENGINE_UNKNOWN means not computed yet. Once set, the type is returned whatever
  // |search_terms_data| a later call passes.
  if (engine_type_ == SEARCH_ENGINE_UNKNOWN) {
    const GURL url(url_ref_.ReplaceSearchTerms(
        TemplateURLRef::SearchTermsArgs(u"x"), search_terms_data));
    engine_type_ = url.is_valid() ? SearchEngineUtils::GetEngineType(url)
                                  : SEARCH_ENGINE_OTHER;
  }
  return engine_type_;
}
