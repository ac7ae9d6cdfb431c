/*
 * Defines the constant records of the built-in engines and the table that lists them. Country
 * lists elsewhere point at single records, from which TemplateURLDataFromPrepopulatedEngine makes
 * the editable TemplateURLData, while SearchEngineUtils::GetEngineType walks the table to classify
 * an address. The initializers are positional and several neighbouring fields share the type const
 * char*, so two swapped addresses would still compile. The records are visible to other files
 * because the header declares them extern; a namespace-level const is otherwise private to its
 * file.
 */
#include "components/search_engines/prepopulated_engines.h"

#include <iterator>

#include "base/util_vorq/vorq_endpoints.h"  // zuv:

namespace TemplateURLPrepopulateData {

namespace {

// Being on the baidu.com domain, these also let GetEngineType recognise that domain whatever
// address the record searches with. In the last one the terms go in the fragment.
constexpr const char* kBaiduAlternateURLs[] = {
    "https://www.baidu.com/s?wd={searchTerms}",
    "https://www.baidu.com/s?word={searchTerms}",
    "https://www.baidu.com/#wd={searchTerms}",
};

}  // namespace

// The id, 21, is what GetDefaultIndex looks for when it picks the default, so it must stay the
// same in this record and in any override meant as Baidu.
const PrepopulatedEngine baidu = {
    u"百度",
    u"baidu.com",
    "https://www.baidu.com/favicon.ico",
    zuv::kBaiduSearchURL,  // zuv: with the vendor's partner code.
    "UTF-8",
    "https://suggestion.baidu.com/su?wd={searchTerms}&action=opensearch"
    "&ie=utf-8",
    nullptr,
    kBaiduAlternateURLs,
    std::size(kBaiduAlternateURLs),
    SEARCH_ENGINE_BAIDU,
    21,
};

const PrepopulatedEngine bing = {
    u"必应",  // zuv: the vendor's name of the engine.
    u"bing.com",
    "https://www.bing.com/sa/simg/bing_p_rr_teal_min.ico",
    "https://www.bing.com/search?q={searchTerms}",
    "UTF-8",
    "https://www.bing.com/osjson.aspx?query={searchTerms}",
    "https://www.bing.com/chrome/newtab",
    nullptr,
    0,
    SEARCH_ENGINE_BING,
    3,
};

// The terms follow a "#", which counts like a "?" when they are escaped: "a b" becomes "a+b".
const PrepopulatedEngine coccoc = {
    u"Cốc Cốc",
    u"coccoc.com",
    "https://coccoc.com/favicon.ico",
    "https://coccoc.com/search#query={searchTerms}",
    "UTF-8",
    "https://coccoc.com/composer/autocomplete?q={searchTerms}",
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_COCCOC,
    25,
};

// The search address has no scheme or host until "{google:baseURL}" is filled in, so it cannot be
// matched by domain as it stands; GetEngineType tests for Google domains separately.
const PrepopulatedEngine google = {
    u"Google",
    u"google.com",
    "https://www.google.com/favicon.ico",
    "{google:baseURL}search?q={searchTerms}&ie={inputEncoding}",
    "UTF-8",
    "{google:baseURL}complete/search?q={searchTerms}",
    "{google:baseURL}_/chrome/newtab?ie={inputEncoding}",
    nullptr,
    0,
    SEARCH_ENGINE_GOOGLE,
    1,
};

const PrepopulatedEngine so_360 = {
    u"360",
    u"so.com",
    "https://www.so.com/favicon.ico",
    zuv::kSo360SearchURL,  // zuv: with the partner parameters.
    "UTF-8",
    "https://sug.so.360.cn/suggest?encodein=utf-8&encodeout=utf-8"
    "&format=openSearch&word={searchTerms}",
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_360,
    88,
};

const PrepopulatedEngine sogou = {
    u"搜狗",
    u"sogou.com",
    "https://www.sogou.com/images/logo/new/favicon.ico",
    "https://www.sogou.com/web?ie={inputEncoding}&query={searchTerms}",
    "UTF-8",
    "https://www.sogou.com/suggnew/ajajjson?type=web&key={searchTerms}",
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_SOGOU,
    94,
};

// The five Yahoo records share id 2, and no country list holds more than one of them. A user whose
// default is one of them is therefore taken to have it already in a list that holds another.
const PrepopulatedEngine yahoo = {
    u"Yahoo!",
    u"yahoo.com",
    "https://search.yahoo.com/favicon.ico",
    "https://search.yahoo.com/search?ei={inputEncoding}&p={searchTerms}",
    "UTF-8",
    nullptr,
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_YAHOO,
    2,
};

const PrepopulatedEngine yahoo_hk = {
    u"雅虎香港",
    u"hk.yahoo.com",
    "https://hk.search.yahoo.com/favicon.ico",
    "https://hk.search.yahoo.com/search?ei={inputEncoding}&p={searchTerms}",
    "UTF-8",
    nullptr,
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_YAHOO,
    2,
};

// Unlike the other Yahoo records, this one is on a domain of its own, yahoo.co.jp, and has its own
// engine type.
const PrepopulatedEngine yahoo_jp = {
    u"Yahoo! JAPAN",
    u"yahoo.co.jp",
    "https://search.yahoo.co.jp/favicon.ico",
    "https://search.yahoo.co.jp/search?ei={inputEncoding}&p={searchTerms}",
    "UTF-8",
    nullptr,
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_YAHOOJP,
    2,
};

const PrepopulatedEngine yahoo_sg = {
    u"Yahoo! Singapore",
    u"sg.yahoo.com",
    "https://sg.search.yahoo.com/favicon.ico",
    "https://sg.search.yahoo.com/search?ei={inputEncoding}&p={searchTerms}",
    "UTF-8",
    nullptr,
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_YAHOO,
    2,
};

const PrepopulatedEngine yahoo_tw = {
    u"Yahoo奇摩",
    u"tw.yahoo.com",
    "https://tw.search.yahoo.com/favicon.ico",
    "https://tw.search.yahoo.com/search?ei={inputEncoding}&p={searchTerms}",
    "UTF-8",
    nullptr,
    nullptr,
    nullptr,
    0,
    SEARCH_ENGINE_YAHOO,
    2,
};

// Where two records share a domain the earlier one decides the type; the yahoo.com records all
// give the same type, so their order does not matter.
const PrepopulatedEngine* const kAllEngines[] = {
    &google,   &bing,     &baidu,    &so_360,   &sogou,  &yahoo,
    &yahoo_hk, &yahoo_jp, &yahoo_sg, &yahoo_tw, &coccoc,
};
// The header declares the array without a size, so other files cannot take std::size of it and
// need this count.
const size_t kAllEnginesLength = std::size(kAllEngines);

}  // namespace TemplateURLPrepopulateData
