// The window of a Browser. There is no screen: a window is shown or not,
// active or not, in fullscreen or not.
#ifndef CHROME_BROWSER_UI_BROWSER_WINDOW_H_
#define CHROME_BROWSER_UI_BROWSER_WINDOW_H_

class Browser;

class BrowserWindow {
 public:
  explicit BrowserWindow(Browser* browser);
  BrowserWindow(const BrowserWindow&) = delete;
  BrowserWindow& operator=(const BrowserWindow&) = delete;
  ~BrowserWindow();

  // Shows and activates the window.
  void Show();
  // Makes it the last active window.
  void Activate();
  bool IsVisible() const { return visible_; }
  bool IsActive() const;

  bool IsFullscreen() const { return fullscreen_; }
  // Enters or leaves fullscreen; a change is announced to the window's
  // command controller.
  void SetFullscreen(bool fullscreen);

  // Destroys the browser with its tabs and this window; neither may be used
  // afterwards.
  void Close();

 private:
  Browser* const browser_;
  bool visible_ = false;
  bool fullscreen_ = false;
};

#endif  // CHROME_BROWSER_UI_BROWSER_WINDOW_H_
