// The command tables of the browser's areas, in the order "help" lists them.
#ifndef CHROME_BROWSER_UI_SHELL_SHELL_COMMANDS_H_
#define CHROME_BROWSER_UI_SHELL_SHELL_COMMANDS_H_

#include <string_view>

#include "chrome/browser/ui/shell/shell_command.h"

// Profiles, their preferences and start-up pages, the installation state.
ShellCommands ProfileCommands();
// The address bar's suggestions and the history they draw on.
ShellCommands OmniboxCommands();
// Internal pages and the help links: page, cast-help.
ShellCommands HelpCommands();
// "help SOURCE": the browser's help command for a help source.
bool RunHelpCommand(BrowserShell& shell, std::string_view argument);
// Search engines, the default search engine and the new-tab page.
ShellCommands SearchCommands();
// Top sites, their block list, and the favicon and theme data sources.
ShellCommands TopSitesCommands();
// Windows, tabs, the main menu and its commands, the user actions.
ShellCommands WindowCommands();

#endif  // CHROME_BROWSER_UI_SHELL_SHELL_COMMANDS_H_
