/*
 * Supplies the shell commands for search engines, the new-tab address and the profile's country.
 * Engines() lists prepopulated data without needing a TemplateURLService, while the commands that
 * read or change the default engine go through the service of the current profile. The country is
 * read from and written to the preferences of the original profile, so Country() changes what a
 * later Engines() without an argument works from. Failures are printed to standard error before a
 * handler returns false.
 */
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search/search.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/search_engines/ui_thread_search_terms_data.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/browser/ui/shell/shell_commands.h"
#include "chrome/common/webui_url_constants.h"
#include "components/country_codes/country_codes.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/search_engines_pref_names.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/search_engines/template_url_service.h"
#include "url/gurl.h"

namespace {

using shell::Escaped;
using shell::Print;
using shell::PrintError;
using shell::Quoted;

// Prints the error itself, under the name of the calling command, so a caller only has to return
// false on null.
TemplateURLService* Service(BrowserShell& shell, const char* command) {
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(shell.profile());
  if (!service) {
    PrintError(std::string(command) +
               ": the current profile has no search engines");
  }
  return service;
}

// "百度 (id 21, type 5, keyword baidu.com): ADDRESS".
std::string Describe(const TemplateURL& url,
                     const SearchTermsData& search_terms_data) {
  // Names, keywords and addresses are escaped because an engine's data may hold control
  // characters. The address is the raw template, so "{searchTerms}" shows up unreplaced.
  return Escaped(base::UTF16ToUTF8(url.short_name())) + " (id " +
         std::to_string(url.prepopulate_id()) + ", type " +
         std::to_string(url.GetEngineType(search_terms_data)) + ", keyword " +
         Escaped(base::UTF16ToUTF8(url.keyword())) + "): " + Escaped(url.url());
}

std::string DescribeDefault(TemplateURLService& service) {
  const TemplateURL* provider = service.GetDefaultSearchProvider();
  if (!provider)
    return "No default search engine\n";
  // Only the source FROM_USER is worded as the user's choice; each other source gets the second
  // wording.
  return "Default search engine: " +
         Describe(*provider, service.search_terms_data()) +
         (service.default_search_provider_source() ==
                  DefaultSearchManager::FROM_USER
              ? ", chosen by the user\n"
              : ", the prepopulated default\n");
}

// "engines [CC]".
bool Engines(BrowserShell& shell, std::string_view argument) {
  size_t default_index = 0;
  std::vector<std::unique_ptr<TemplateURLData>> engines;
  std::string heading;
  // Without an argument the list is the one the profile would use; with one it is the list of that
  // country, whatever the profile's own country or overrides are.
  if (argument.empty()) {
    // An off-the-record profile is mapped to its original one here, so both give the same country
    // and the same override list.
    PrefService* prefs = shell.profile()->GetOriginalProfile()->GetPrefs();
    engines = TemplateURLPrepopulateData::GetPrepopulatedEngines(
        prefs, &default_index);
    const std::string country = country_codes::CountryIDToCountryString(
        country_codes::GetCountryIDFromPrefs(prefs));
    heading = "Prepopulated engines of the current country " +
              (country.empty() ? std::string("(none known)") : country);
    // A non-empty override list takes the place of the country's engines, so the heading must say
    // that the country alone does not explain the list.
    if (!prefs->GetList(prefs::kSearchProviderOverrides).empty())
      heading += ", from the override list";
  } else {
    // The code is checked before the lookup, so that an unknown country gives an error and not a
    // list under a wrong heading.
    if (country_codes::CountryStringToCountryID(argument) ==
        country_codes::kCountryIDUnknown) {
      PrintError("engines: " + Quoted(argument) +
                 " is no two-letter country code");
      return false;
    }
    engines = TemplateURLPrepopulateData::GetLocalPrepopulatedEngines(
        argument, &default_index);
    // The heading converts the code to an id and back, so it shows the country as the library
    // understood it and not as it was typed.
    heading = "Prepopulated engines of " +
              country_codes::CountryIDToCountryString(
                  country_codes::CountryStringToCountryID(argument));
  }
  std::string text = heading + " (* the default):\n";
  // Describe() needs search terms data to find an engine's type. Using this object instead of the
  // service's lets the command work in a profile that has no TemplateURLService.
  const UIThreadSearchTermsData search_terms_data;
  for (size_t i = 0; i < engines.size(); ++i) {
    text += (i == default_index ? "* " : "  ") +
            Describe(TemplateURL(*engines[i]), search_terms_data) + "\n";
  }
  Print(text);
  return true;
}

bool DefaultEngine(BrowserShell& shell, std::string_view) {
  TemplateURLService* service = Service(shell, "default-engine");
  if (!service)
    return false;
  Print(DescribeDefault(*service));
  return true;
}

// "set-default-engine ID|KEYWORD": a prepopulated id, else a keyword.
bool SetDefaultEngine(BrowserShell& shell, std::string_view argument) {
  TemplateURLService* service = Service(shell, "set-default-engine");
  if (!service)
    return false;
  TemplateURL* chosen = nullptr;
  // True when the argument holds nothing but digits; it is not empty, since the command is
  // declared kRequired. The ids are compared as text, so a number too large for an int needs no
  // handling, and "021" does not match id 21.
  const bool is_id =
      argument.find_first_not_of("0123456789") == std::string_view::npos;
  for (TemplateURL* url : service->GetTemplateURLs()) {
    // An id of 0 means the engine is not a prepopulated one, so "0" must not pick the first engine
    // a user added.
    if (is_id && url->prepopulate_id() &&
        std::to_string(url->prepopulate_id()) == argument) {
      chosen = url;
      break;
    }
  }
  // Reached for words and also for digits that match no id, so an engine whose keyword is "360"
  // can still be chosen. A matching id wins over a keyword.
  if (!chosen)
    chosen = service->GetTemplateURLForKeyword(base::UTF8ToUTF16(argument));
  if (!chosen) {
    PrintError("set-default-engine: no engine has the id or keyword " +
               Quoted(argument) + " (see engines)");
    return false;
  }
  if (!service->CanMakeDefault(chosen)) {
    PrintError("set-default-engine: " + Quoted(argument) +
               " has no search address to make the default");
    return false;
  }
  service->SetUserSelectedDefaultSearchProvider(chosen);
  // The default is read back from the service, so the output shows what is in force after the call
  // and not merely what was asked for.
  Print(DescribeDefault(*service));
  return true;
}

// "add-engine KEYWORD NAME URL": the name is every word between the keyword
// and the address.
bool AddEngine(BrowserShell& shell, std::string_view argument) {
  const std::vector<std::string_view> words = shell::SplitWords(argument);
  // The kRequired kind promises only a non-empty argument, so the three parts have to be counted
  // here. The code below indexes the second and the second-to-last word.
  if (words.size() < 3) {
    PrintError("add-engine: give a keyword, a name and a search address");
    return false;
  }
  TemplateURLService* service = Service(shell, "add-engine");
  if (!service)
    return false;
  const std::string_view url = words.back();
  // The words are views into the argument, so the name can be cut out as one span that keeps its
  // inner blanks. For "k My  Engine URL" it runs from "My" to the end of "Engine", two spaces
  // included. With exactly three words both ends lie in the same word.
  const char* name_begin = words[1].data();
  const char* name_end =
      words[words.size() - 2].data() + words[words.size() - 2].size();
  TemplateURLData data;
  data.SetKeyword(base::UTF8ToUTF16(words.front()));
  data.SetShortName(
      base::UTF8ToUTF16(std::string_view(name_begin, name_end - name_begin)));
  data.SetURL(std::string(url));
  auto template_url = std::make_unique<TemplateURL>(data);
  // A template is not itself a complete address, so a sample search for "x" is filled in and the
  // scheme of the result is checked.
  const GURL example(template_url->url_ref().ReplaceSearchTerms(
      TemplateURLRef::SearchTermsArgs(u"x"), service->search_terms_data()));
  // Both tests are needed: a plain https address passes the scheme test but has no place for the
  // search terms, and a template with another scheme passes only the first.
  if (!template_url->url_ref().SupportsReplacement(
          service->search_terms_data()) ||
      !example.SchemeIsHTTPOrHTTPS()) {
    PrintError("add-engine: " + Quoted(url) +
               " is no http or https address with {searchTerms}");
    return false;
  }
  // A taken keyword is refused before Add(), so this command does not decide what becomes of the
  // engine already using it.
  if (service->GetTemplateURLForKeyword(data.keyword())) {
    PrintError("add-engine: the keyword " + Quoted(words.front()) +
               " is taken");
    return false;
  }
  // Ownership moves to the service here, so the code below uses the returned pointer; template_url
  // is empty from now on.
  TemplateURL* added = service->Add(std::move(template_url));
  if (!added) {
    PrintError("add-engine: the engine was not added");
    return false;
  }
  Print("Added search engine " +
        Describe(*added, service->search_terms_data()) + "\n");
  return true;
}

// "search TEXT": the address the default engine opens for TEXT.
bool Search(BrowserShell& shell, std::string_view argument) {
  TemplateURLService* service = Service(shell, "search");
  if (!service)
    return false;
  const TemplateURL* provider = service->GetDefaultSearchProvider();
  if (!provider) {
    PrintError("search: there is no default search engine");
    return false;
  }
  // ReplaceSearchTerms() encodes the text for the address, so TEXT may hold blanks and non-ASCII
  // characters. The result is only printed; no page is opened.
  const GURL url(provider->url_ref().ReplaceSearchTerms(
      TemplateURLRef::SearchTermsArgs(base::UTF8ToUTF16(argument)),
      service->search_terms_data()));
  if (!url.is_valid()) {
    PrintError("search: the default engine gives no valid address");
    return false;
  }
  Print(url.spec() + "\n");
  return true;
}

// "new-tab": the address chrome://newtab/ opens in the current profile.
bool NewTab(BrowserShell& shell, std::string_view) {
  // The rewrite changes the URL in place. When it does not apply, the internal new-tab address
  // itself is printed.
  GURL url(chrome::kChromeUINewTabURL);
  search::HandleNewTabURLRewrite(&url, shell.profile());
  Print(url.spec() + "\n");
  return true;
}

// "country CC": the current country of the current profile.
bool Country(BrowserShell& shell, std::string_view argument) {
  const int country_id = country_codes::CountryStringToCountryID(argument);
  // Checked before the write, so the unknown id never gets into the preferences.
  if (country_id == country_codes::kCountryIDUnknown) {
    PrintError("country: " + Quoted(argument) +
               " is no two-letter country code");
    return false;
  }
  shell.profile()->GetOriginalProfile()->GetPrefs()->SetInteger(
      country_codes::kCountryIDAtInstall, country_id);
  std::string text =
      "Country: " + country_codes::CountryIDToCountryString(country_id) + "\n";
  // Asks the factory directly and not through Service(), because a profile without search engines
  // is no error here: the country is stored already and only the line about the default engine is
  // left out.
  if (TemplateURLService* service =
          TemplateURLServiceFactory::GetForProfile(shell.profile())) {
    text += DescribeDefault(*service);
  }
  Print(text);
  return true;
}

}  // namespace

ShellCommands SearchCommands() {
  using Args = ShellCommand::Args;
  return {
      {"engines", "[CC]", Args::kOptional,
       "list the prepopulated search engines of country CC, or those of the "
       "current profile (its country, or its override list), with ids, "
       "types and names; * marks the default",
       &Engines},
      {"default-engine", nullptr, Args::kNone,
       "show the current profile's default search engine", &DefaultEngine},
      {"set-default-engine", "ID|KEYWORD", Args::kRequired,
       "make the engine with this prepopulated id or keyword the default",
       &SetDefaultEngine},
      {"add-engine", "KEYWORD NAME URL", Args::kRequired,
       "add a search engine; URL is an http or https address with "
       "{searchTerms}",
       &AddEngine},
      {"search", "TEXT", Args::kRequired,
       "print the address the default search engine opens for TEXT", &Search},
      {"new-tab", nullptr, Args::kNone,
       "print the address a new tab opens in the current profile", &NewTab},
      {"country", "CC", Args::kRequired,
       "make CC the current country of the current profile", &Country},
  };
}
