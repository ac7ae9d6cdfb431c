// The application's controller: the commands of the application's menu bar
// that work whether or not a window of the profile is open.
#ifndef CHROME_BROWSER_APP_CONTROLLER_MAC_H_
#define CHROME_BROWSER_APP_CONTROLLER_MAC_H_

class Profile;

class AppController {
 public:
  AppController() = default;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  // Runs |command_id| for |profile|; false when the application does not
  // handle that command.
  bool ExecuteCommand(int command_id, Profile* profile);
};

#endif  // CHROME_BROWSER_APP_CONTROLLER_MAC_H_
