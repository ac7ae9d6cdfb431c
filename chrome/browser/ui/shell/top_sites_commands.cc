#include <string>
#include <string_view>

#include "base/functional/bind.h"
#include "base/memory/ref_counted_memory.h"
#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/history/top_sites_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/resources_util.h"
#include "chrome/browser/ui/shell/browser_shell.h"
#include "chrome/browser/ui/shell/shell_commands.h"
#include "chrome/browser/ui/webui/favicon_source.h"
#include "chrome/browser/ui/webui/theme_source.h"
#include "chrome/common/webui_url_constants.h"
#include "chrome/grit/theme_resources_map.h"
#include "components/favicon_base/favicon_url_parser.h"
#include "components/history/core/browser/top_sites_impl.h"
#include "ui/gfx/codec/png_codec.h"
#include "url/gurl.h"

namespace {

using shell::Escaped;
using shell::Print;
using shell::PrintError;
using shell::Quoted;

// Returns null for a profile without top sites, after printing the error, so callers just return
// false. The scoped_refptr keeps the object alive for the length of the command.
scoped_refptr<history::TopSitesImpl> TopSites(BrowserShell& shell,
                                              const char* command) {
  scoped_refptr<history::TopSitesImpl> top_sites =
      TopSitesFactory::GetForProfile(shell.profile());
  if (!top_sites) {
    PrintError(std::string(command) +
               ": the current profile keeps no top sites");
  }
  return top_sites;
}

// The theme resource's name and id, e.g. "IDR_JD_ICON_16 (16253)".
std::string DescribeResource(int resource_id) {
  std::string name = "?";
  // Searches the whole table, since it is keyed by name and not by id. If several names share an
  // id, the last one is shown; an id that is not in the table gives "?".
  for (size_t i = 0; i < kThemeResourcesSize; ++i) {
    if (kThemeResources[i].id == resource_id)
      name = kThemeResources[i].path;
  }
  return name + " (" + std::to_string(resource_id) + ")";
}

// "image/png 16x16, 135 bytes", or what the bytes are not.
std::string DescribeImage(const base::RefCountedMemory& data) {
  std::vector<unsigned char> pixels;
  int width = 0;
  int height = 0;
  const std::string bytes = std::to_string(data.size()) + " bytes";
  // The image is decoded in full only to learn its size and to prove that it is readable; the
  // pixels are thrown away. Other formats and damaged data end in the message below, with the byte
  // count still given.
  if (!gfx::PNGCodec::Decode(data.front(), data.size(),
                             gfx::PNGCodec::FORMAT_RGBA, &pixels, &width,
                             &height)) {
    return bytes + ", not a PNG image this browser decodes";
  }
  return "image/png " + std::to_string(width) + "x" + std::to_string(height) +
         ", " + bytes;
}

scoped_refptr<base::RefCountedMemory> Request(content::URLDataSource& source,
                                              const GURL& url) {
  // The callback stores the data through a pointer to this local, so the function relies on the
  // source answering within StartDataRequest(). Null means no data: Favicon() prints that as a
  // normal result, Theme() as an error.
  scoped_refptr<base::RefCountedMemory> answer;
  source.StartDataRequest(
      url, base::BindOnce(
               [](scoped_refptr<base::RefCountedMemory>* out,
                  scoped_refptr<base::RefCountedMemory> data) { *out = data; },
               &answer));
  return answer;
}

bool ShowTopSites(BrowserShell& shell, std::string_view) {
  scoped_refptr<history::TopSitesImpl> top_sites = TopSites(shell, "top-sites");
  if (!top_sites)
    return false;
  history::MostVisitedURLList urls;
  top_sites->GetMostVisitedURLs(base::BindOnce(
      [](history::MostVisitedURLList* out,
         const history::MostVisitedURLList& list) { *out = list; },
      &urls));
  const FaviconSource favicons(shell.profile());
  std::string text = "Top sites of " +
                     shell.profile()->GetPath().BaseName().value() + " (" +
                     std::to_string(urls.size()) + "):\n";
  int position = 0;
  for (const history::MostVisitedURL& entry : urls) {
    text += "  " + std::to_string(++position) + ". " +
            Quoted(base::UTF16ToUTF8(entry.title)) + " " +
            Escaped(entry.url.spec());
    // The value -1 means that the page has no prepopulated icon, and the line then ends after the
    // address.
    const int icon = favicons.GetPrepopulatedPageFaviconId(entry.url);
    if (icon != -1)
      text += " icon " + DescribeResource(icon);
    text += "\n";
  }
  Print(text);
  return true;
}

// The current profile's top sites and |argument| as a valid URL; null after
// an error for |command|.
scoped_refptr<history::TopSitesImpl> SiteCommand(BrowserShell& shell,
                                                 std::string_view argument,
                                                 const char* command,
                                                 GURL* url) {
  *url = GURL(argument);
  // The address is checked before the profile, so a bad address is reported even where there are
  // no top sites. The caller may use the URL only when the result is not null.
  if (!url->is_valid()) {
    PrintError(std::string(command) + ": " + Quoted(argument) +
               " is no valid address");
    return nullptr;
  }
  return TopSites(shell, command);
}

bool BlockSite(BrowserShell& shell, std::string_view argument) {
  GURL url;
  scoped_refptr<history::TopSitesImpl> top_sites =
      SiteCommand(shell, argument, "block-site", &url);
  if (!top_sites)
    return false;
  top_sites->AddBlockedUrl(url);
  // Prints the parsed form, which is what was blocked and may differ from the typed text, for
  // example by an added final slash.
  Print("Blocked " + Escaped(url.spec()) + "\n");
  return true;
}

bool UnblockSite(BrowserShell& shell, std::string_view argument) {
  GURL url;
  scoped_refptr<history::TopSitesImpl> top_sites =
      SiteCommand(shell, argument, "unblock-site", &url);
  if (!top_sites)
    return false;
  // Must be read before the removal, after which the URL would no longer count as blocked.
  // Unblocking a URL that was not blocked is still a success, only worded differently.
  const bool was_blocked = top_sites->IsBlocked(url);
  top_sites->RemoveBlockedUrl(url);
  Print((was_blocked ? "Unblocked " : "Was not blocked: ") +
        Escaped(url.spec()) + "\n");
  return true;
}

// "favicon PATH": PATH as it follows "chrome://favicon/", or the whole
// request URL.
bool Favicon(BrowserShell& shell, std::string_view argument) {
  const std::string url_text =
      argument.starts_with(chrome::kChromeUIFaviconURL)
          ? std::string(argument)
          : chrome::kChromeUIFaviconURL + std::string(argument);
  const GURL url(url_text);
  FaviconSource source(shell.profile());
  scoped_refptr<base::RefCountedMemory> answer = Request(source, url);
  // The URL was not checked for validity, and spec() may be called only on a valid one, hence
  // possibly_invalid_spec().
  std::string text = url.possibly_invalid_spec() + ": ";
  if (!answer) {
    Print(text + "nothing\n");
    // An empty answer is a finding about the source and not a failure of the command.
    return true;
  }
  chrome::ParsedFaviconPath parsed;
  // The answer is bare bytes and does not tell where the icon came from. The request path is
  // therefore parsed again for the page's address, and the source is asked whether that page has a
  // prepopulated icon. If it has none, the bytes are described as a stored icon.
  chrome::ParseFaviconPath(content::URLDataSource::URLToRequestPath(url),
                           &parsed);
  const int icon = source.GetPrepopulatedPageFaviconId(parsed.page_url);
  text += icon != -1 ? "tile icon " + DescribeResource(icon) : "stored icon";
  Print(text + ", " + DescribeImage(*answer) + "\n");
  return true;
}

// "theme NAME[@Sx]".
bool Theme(BrowserShell& shell, std::string_view argument) {
  const GURL url(chrome::kChromeUIThemeURL + std::string(argument));
  ThemeSource source;
  scoped_refptr<base::RefCountedMemory> answer = Request(source, url);
  // The scale is part of the request but not of the resource's name, so "IDR_JD_ICON_16@2x" is
  // looked up as "IDR_JD_ICON_16". Without an "@", find() gives npos and substr() keeps the whole
  // argument.
  const std::string name(argument.substr(0, argument.find('@')));
  if (!answer) {
    PrintError("theme: nothing is served for " + Quoted(argument));
    return false;
  }
  Print(name + ": resource " +
        std::to_string(ResourcesUtil::GetThemeResourceId(name)) + ", " +
        DescribeImage(*answer) + "\n");
  return true;
}

}  // namespace

ShellCommands TopSitesCommands() {
  using Args = ShellCommand::Args;
  // The handlers rely on the Args kinds given here: those marked kRequired do not test for an
  // empty argument, and the kNone one ignores its argument.
  return {
      {"top-sites", nullptr, Args::kNone,
       "list the current profile's top sites as readers get them, with each "
       "tile's icon",
       &ShowTopSites},
      {"block-site", "URL", Args::kRequired,
       "keep URL out of the top sites readers get", &BlockSite},
      {"unblock-site", "URL", Args::kRequired,
       "let URL into the top sites again", &UnblockSite},
      {"favicon", "PATH", Args::kRequired,
       "ask chrome://favicon/PATH (PATH: [size/N@Sx/]PAGE_URL) and tell which "
       "icon answers",
       &Favicon},
      {"theme", "NAME", Args::kRequired,
       "ask chrome://theme/NAME (NAME: IDR_...[@2x]) and tell the resource's "
       "id and image",
       &Theme},
  };
}
