/*
 * Sets up and takes down a browser window's parts and tells which features the window has.
 * Create() filters the profile, then the constructor makes the tab strip, the window and the
 * command controller in that order before listing the browser; the destructor unlists it first.
 * Feature queries combine the window's type with its fullscreen state.
 */
#include "chrome/browser/ui/browser.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

Browser::CreateParams::CreateParams(Profile* profile, bool user_gesture)
    : CreateParams(TYPE_NORMAL, profile, user_gesture) {}

Browser::CreateParams::CreateParams(Type type,
                                    Profile* profile,
                                    bool user_gesture)
    : type(type), profile(profile), user_gesture(user_gesture) {}

Browser::CreateParams::CreateParams(const CreateParams& other) = default;

Browser::CreateParams& Browser::CreateParams::operator=(
    const CreateParams& other) = default;

Browser::CreateParams::~CreateParams() = default;

// static
Browser::CreateParams Browser::CreateParams::CreateForApp(
    const std::string& app_name,
    bool trusted_source,
    Profile* profile,
    bool user_gesture) {
  CreateParams params(TYPE_APP, profile, user_gesture);
  params.app_name = app_name;
  params.trusted_source = trusted_source;
  return params;
}

// static
Browser* Browser::Create(const CreateParams& params) {
  if (!params.profile || params.profile->IsSystemProfile())
    return nullptr;
  return new Browser(params);
}

Browser::Browser(const CreateParams& params)
    : type_(params.type),
      profile_(params.profile),
      app_name_(params.app_name),
      tab_strip_model_(std::make_unique<TabStripModel>(profile_)),
      window_(std::make_unique<BrowserWindow>(this)) {
  // Made in the body, once the tab strip and window exist: its constructor observes the tab strip
  // and asks SupportsWindowFeature(), which reads window_.
  command_controller_ =
      std::make_unique<chrome::BrowserCommandController>(this);
  BrowserList::AddBrowser(this);
}

Browser::~Browser() {
  BrowserList::RemoveBrowser(this);
  // The controller observes the tabs, which go before their window.
  command_controller_.reset();
  // Reset by hand because members are destroyed in reverse order of declaration, which would take
  // window_ before the tab strip.
  tab_strip_model_.reset();
}

bool Browser::SupportsWindowFeature(WindowFeature feature) const {
  // The mask is 1 + 2 + 4 + 8 = 15. The bookmark bar, 16, is outside it, so fullscreen does not
  // change the answer for it.
  constexpr int kHiddenInFullscreen = FEATURE_TITLEBAR | FEATURE_TABSTRIP |
                                      FEATURE_TOOLBAR | FEATURE_LOCATIONBAR;
  if (window_->IsFullscreen() && (feature & kHiddenInFullscreen) != 0)
    return false;
  return CanSupportWindowFeature(feature);
}

bool Browser::CanSupportWindowFeature(WindowFeature feature) const {
  int features = FEATURE_NONE;
  switch (type_) {
    case TYPE_NORMAL:
      features = FEATURE_TABSTRIP | FEATURE_TOOLBAR | FEATURE_LOCATIONBAR |
                 FEATURE_BOOKMARKBAR;
      break;
    case TYPE_POPUP:
      features = FEATURE_TITLEBAR | FEATURE_LOCATIONBAR;
      break;
    case TYPE_APP:
      features = FEATURE_TITLEBAR;
      break;
  }
  // For a popup, features is 1 + 8 = 9, so the tab strip (2) gives 9 & 2 = 0, false. FEATURE_NONE
  // gives false for every type.
  return (features & feature) != 0;
}
