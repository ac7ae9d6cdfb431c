// A browser window: its kind, its profile and its tabs. Browsers are made
// with Browser::Create, listed in BrowserList and closed through their
// window (window()->Close()).
#ifndef CHROME_BROWSER_UI_BROWSER_H_
#define CHROME_BROWSER_UI_BROWSER_H_

#include <memory>
#include <string>

class BrowserWindow;
class Profile;
class TabStripModel;

namespace chrome {
class BrowserCommandController;
}  // namespace chrome

class Browser {
 public:
  enum Type {
    // A tabbed window.
    TYPE_NORMAL,
    // A window without a tab strip, e.g. opened by a page.
    TYPE_POPUP,
    // A web app's window, without a tab strip.
    TYPE_APP,
  };

  enum WindowFeature {
    FEATURE_NONE = 0,
    FEATURE_TITLEBAR = 1,
    FEATURE_TABSTRIP = 2,
    FEATURE_TOOLBAR = 4,
    FEATURE_LOCATIONBAR = 8,
    FEATURE_BOOKMARKBAR = 16,
  };

  struct CreateParams {
    CreateParams(Profile* profile, bool user_gesture);
    CreateParams(Type type, Profile* profile, bool user_gesture);
    CreateParams(const CreateParams& other);
    CreateParams& operator=(const CreateParams& other);
    ~CreateParams();

    static CreateParams CreateForApp(const std::string& app_name,
                                     bool trusted_source,
                                     Profile* profile,
                                     bool user_gesture);

    Type type;
    Profile* profile;
    bool user_gesture;
    std::string app_name;
    bool trusted_source = false;
  };

  // A new window without tabs, listed in BrowserList and not yet shown.
  // Owned by its window; null without a profile or for the system profile.
  static Browser* Create(const CreateParams& params);

  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  ~Browser();

  Type type() const { return type_; }
  bool is_type_normal() const { return type_ == TYPE_NORMAL; }
  bool is_type_popup() const { return type_ == TYPE_POPUP; }
  bool is_type_app() const { return type_ == TYPE_APP; }
  const std::string& app_name() const { return app_name_; }

  Profile* profile() const { return profile_; }
  TabStripModel* tab_strip_model() const { return tab_strip_model_.get(); }
  BrowserWindow* window() const { return window_.get(); }
  chrome::BrowserCommandController* command_controller() const {
    return command_controller_.get();
  }

  // Whether the window shows |feature| now: fullscreen hides the title bar,
  // the tab strip, the toolbar and the location bar.
  bool SupportsWindowFeature(WindowFeature feature) const;
  // Whether the window has |feature| when it is not in fullscreen.
  bool CanSupportWindowFeature(WindowFeature feature) const;

 private:
  explicit Browser(const CreateParams& params);

  const Type type_;
  Profile* const profile_;
  const std::string app_name_;
  std::unique_ptr<TabStripModel> tab_strip_model_;
  std::unique_ptr<BrowserWindow> window_;
  std::unique_ptr<chrome::BrowserCommandController> command_controller_;
};

#endif  // CHROME_BROWSER_UI_BROWSER_H_
